// The inline cascade's leads toward partner's singleton while the
// opponents hold the trump ace and king, the long side suit missing its ace
// once trumps are drawn, the ten-card fits below slam, the eight-card fits
// of a part score (read from the points the opponents have shown and the
// passed hands), and singletons toward partner's winners. One rule sends
// the lead straight to the closing rules. The rules only choose.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

bool BasicOff() { return Prefs.Basic == 0; }

void TrumpRuffPlan(const TLeadFacts& f)
{
    PlanHoldF = true;
    RecordPlan(f.Trumps);
    RuffPlanF = true;
    RuffPlanSuit = f.Trumps;
}

// ---- toward partner's singleton while they hold the trump ace and king ----

bool ShortTrumpsPlanACrossruff(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen > 7 || Pard(f, t, 5) != kEight || OwnHeld(t) == 0 || OwnTop(t, 1) > kEight || ContractLevelLetter() < '4')
        return false;
    LeadTopIn(t, Done);
    TrumpRuffPlan(f);
    return true;
}

bool PartnersBareTrumpTouches(bool& Done) { return PartnerBareTrumpTouchesLeader() && LowOrTopInCurSuit(Done); }

bool BothHandsHigh(bool& Done, const TLeadFacts& f, i32 s)
{
    if (OwnTop(s, 2) < kJack || Pard(f, s, 1) < kJack) return false;
    LowOrTopInCurSuit(Done);
    return true;
}

// True when its low lead was found.
bool TrumpsToPartnerForATrumpPlan(bool& Done, const TLeadFacts& f, i32 s)
{
    const i32 t = f.Trumps;
    if (s != t || Played(t, 1) != 0 || Dealt(t, 8) == 0 || SideDealtTopHonours(t, true) || !FindPartnerEntry(false) ||
        !LeadLow(ChosenSuit, Done))
        return false;
    TrumpRuffPlan(f);
    SetLeadPlan(f.Leader, t, false);
    return true;
}

void TopFromTwoHighCards(bool& Done, const TLeadFacts& f)
{
    const i32 c = CurSuit;
    if (OwnTop(c, 2) >= kJack && OwnTop(c, 3) < kTen && Pard(f, c, 1) < kJack) LeadTopIn(ChosenSuit, Done);
    else CurSuit = f.LedSuit;
}

void TowardPartnersSingletonWithTheirTrumpTops(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || !f.MoreTrumps || !OppsHoldTrumpAceKing() || SkipLongFitF ||
        TrumpFitSixOrSevenLong() || ContractLevelLetter() >= '6' || !FindPartnerSingletonAceOut())
        return;
    const i32 s = ChosenSuit;
    if (ShortTrumpsPlanACrossruff(Done, f)) return;
    CurSuit = s;
    if (PartnersBareTrumpTouches(Done) || BothHandsHigh(Done, f, s) || TrumpsToPartnerForATrumpPlan(Done, f, s)) return;
    TopFromTwoHighCards(Done, f);
}

// ---- trumps drawn: the long suit missing its ace ----

void LowInPartnersVoidSuitAfterRhosOpening(bool& Done, const TLeadFacts& f)
{
    const i32 w = ShortWeakSuit;
    if (Done || PHeld(f, f.Trumps) == 0 || !BasicOff() || !f.TrumpsGone || !LongSideSuitMissingAce()) return;
    const i32 l = ChosenSuit;
    if (OwnTop(l, 3) == kJack || PHeld(f, l) == 0 || !OppFirstBidByRHO() || OppOvercaller() != ' ' || w <= 0 ||
        PHeld(f, w) != 2 || Pard(f, w, 1) != kKing || RankAccountedForInSuit(w, kAce) || !FindSideSuitPartnerVoid() ||
        HasMasterIn(ChosenSuit))
        return;
    LeadLow(ChosenSuit, Done);
}

// True when it decided: the next rule is passed.
bool TopOfTheHonourDoubletonInPartnersLongSuit(bool& Done, const TLeadFacts& f)
{
    if (Done || OneMoreTrickDefeats() || !f.TrumpsGone || !LongSideSuitMissingAce()) return false;
    const i32 l = ChosenSuit;
    return OwnHeld(l) == 2 && OwnTop(l, 1) >= kQueen && OwnTop(l, 2) < kJack && Pard(f, l, 1) >= kQueen &&
           PHeld(f, l) >= 5 && PartnerLacksMasterOutside(l, false) && LeadTopIn(l, Done);
}

void LowInTheLongSuitMissingTheAce(bool& Done, const TLeadFacts& f)
{
    if (Done || OneMoreTrickDefeats() || !BasicOff() || !f.TrumpsGone || !LongSideSuitMissingAce() ||
        OwnTop(ChosenSuit, 3) == kJack)
        return;
    LeadLow(ChosenSuit, Done);
}

// ---- ten-card fits below slam ----

bool TenCardFitBelowSlam() { return !SkipLongFitF && ContractLevelLetter() < '6' && !TenFitTwoTopF && SideTrumpLen >= 10; }

void UnblockASideSuitAfterATrumpTrick(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || CurSuit != t || RankAccountedForInSuit(CurSuit, kQueen) || f.TrumpsGone ||
        !OppOutOfCurSuit() || !TenCardFitBelowSlam() || !FindBlockedSideSuitBothTrumps())
        return;
    const i32 b = ChosenSuit;
    CurSuit = b;
    // Partner holds fewer trumps than the leader's (declarer's) count.
    const i32 slot = f.IsDecl ? BidSeatTrumpLen() : DummyTrumpLen();
    if (PartnerShorterInSuit() || IsCurSuitSideLong() || slot < 1 || Pard(f, t, slot) != 0) {
        CurSuit = f.LedSuit;
        return;
    }
    if (OwnTop(b, 1) == Pard(f, b, 1) + 1) LeadLow(b, Done);
    else LeadTopIn(b, Done);
}

void FourHighCardsWithTheAceOut(bool& Done, const TLeadFacts& f)
{
    if (Done || !BasicOff() || !TenCardFitBelowSlam() || !f.TrumpsGone || OneMoreTrickDefeats() ||
        !FindFourTenPlusSuitAceOut())
        return;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 1) >= kJack && OwnTop(s, 2) != 0 && OwnTop(s, 2) < kTen) LeadTopIn(s, Done);
    else LeadLow(s, Done);
}

// True when the cascade goes straight to the closing rules.
bool HoldThePlanAndClose(bool Done, const TLeadFacts& f)
{
    if (Done || !BasicOff() || f.TrumpsGone || !TenCardFitBelowSlam()) return false;
    PlanHoldF = true;
    return true;
}

// ---- eight-card fits ----

bool FitTests() { return !SkipLongFitF && !TrumpFitSixOrSevenLong(); }
bool PartScoreEightFit() { return FitTests() && !IsGameReached() && SideTrumpLen == 8; }

void TopOfALongJackSecondSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !PartScoreEightFit() || Dealt(t, 1) < kQueen || Dealt(t, 4) == 0 ||
        Dealt(t, 5) != 0 || !SolidTrumps || !FindLongJackSecondSuitPartnerLow() || PlayedOf(ChosenSuit) >= 8)
        return;
    LeadTopIn(ChosenSuit, Done);
}

void EarlyLowTowardPartnersHighSingleton(bool& Done, const TLeadFacts& f)
{
    if (Done || f.CardsPlayed >= 3 || !PartScoreEightFit() || OwnTop(f.Trumps, 1) < kKing ||
        !RankAccountedForInSuit(CurSuit, kAce) || !LastPartnerSideSingleton(f.Leader))
        return;
    const i32 p = ChosenSuit;
    if (p == f.LedSuit || Dealt(p, 1) < kQueen || Pard(f, p, 1) < kQueen || RankAccountedForInSuit(p, kAce)) return;
    LeadLow(p, Done);
}

void EarlyTopOfTheDealtAceFourthOppositePartnersVoid(bool& Done, const TLeadFacts& f)
{
    if (Done || f.CardsPlayed >= 3 || !PartScoreEightFit() || !FindSideSuitPartnerVoid()) return;
    const i32 v = ChosenSuit;
    if (v == f.LedSuit || Dealt(v, 1) != kAce || OwnHeld(v) < 4 || PHeld(f, f.Trumps) == 0) return;
    LeadTopIn(v, Done);
}

// Both top trumps of the king or better, no trump gone, four trump
// honours, the trumps not solid and both opponents passed hands.
bool PassedOpponentsEightFit(const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    return AdvancedLevel() && Played(t, 1) == 0 && SideTrumpHonourCount() == 4 && PartScoreEightFit() &&
           !SolidTrumps && Pard(f, t, 1) >= kKing && OwnTop(t, 1) >= kKing && LhoIsPassedHand() && RhoIsPassedHand();
}

void TowardAKingQueenJackAfterFourteenPointsShown(bool& Done, const TLeadFacts& f)
{
    if (Done || !PassedOpponentsEightFit(f)) return;
    const bool own = FindKQJSuit(false);
    if (!own && !(FindKQJSuit(true) && OwnHeld(ChosenSuit) > 0)) return;
    if (OppsPointsShown() != 14 || LhoPointsShown() != 7) return;
    if (FindKQJSuit(true) && OwnHeld(ChosenSuit) > 0) {
        LeadLow(ChosenSuit, Done);
        return;
    }
    // Partner's K-Q-J suit may be one the leader is void in: the top card
    // then comes from the leader's own K-Q-J suit.
    if (OwnHeld(ChosenSuit) == 0 && !FindKQJSuit(false)) return;
    LeadTopIn(ChosenSuit, Done);
}

void TrumpLeadByLhosPointsAfterEighteenShown(bool& Done, const TLeadFacts& f)
{
    if (Done || !PassedOpponentsEightFit(f) || OppsPointsShown() != 18) return;
    const i32 lho = LhoPointsShown(), t = f.Trumps;
    ChosenSuit = t;
    if (lho == 11 && !LeadLow(t, Done)) LeadTopIn(t, Done);
    else if (lho == 7) LeadTopIn(t, Done);
}

bool ThreeOthersPassed() { return RhoIsPassedHand() && LhoIsPassedHand() && PartnerIsPassedHand(); }

// The declarer's five trumps of an eight-card fit, solid with four honours,
// and partner holds no side master.
bool FiveTrumpsOfASolidEightFit(const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    return AdvancedLevel() && ContractLevelLetter() < '6' && f.IsDecl && Dealt(t, 5) != 0 && Dealt(t, 6) == 0 && FitTests() &&
           SideTrumpLen == 8 && SolidTrumps && SideTrumpHonourCount() >= 4 && PartnerLacksMasterOutside(t, false);
}

// True when the guard held: the next two rules are passed.
bool TrickTwoPlanPartnersRuffsInTheSuitLed(bool& Done, TLeadFacts& f)
{
    if (Done || f.CardsPlayed != 1 || !FiveTrumpsOfASolidEightFit(f) || !FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (v != LastLeadSuit() || Pard(f, v, 1) >= kTen || PHeld(f, v) < 3 || !ThreeOthersPassed() ||
        !FindSharedSuitLackingMaster(false))
        return false;
    SuitMemo = f.Trumps;
    RecordPlan(v);
    SetLeadPlan(f.Partner, v, true);
    ChosenSuit = v;
    if (RuffOrDrawTrumps()) ChosenSuitCardRules(Done, f);
    return true;
}

// True when it decided: the next rule is passed.
bool TrickFourCashAMasterOppositePartnersSingleton(bool& Done, const TLeadFacts& f)
{
    const i32 plan = PlanSuits[0];
    if (Done || f.CardsPlayed != 3 || SuitMemo != f.Trumps || plan != LeadPlan.DeclSuit || LeadPlan.DeclSeat != f.Dummy ||
        !FiveTrumpsOfASolidEightFit(f) || !FindVoidSideSuit() || ChosenSuit != plan || LastLeadSuit() != f.Trumps ||
        Pard(f, plan, 1) >= kTen || PHeld(f, plan) < 2 || !ThreeOthersPassed() || !FindSharedSuitLackingMaster(false) ||
        !LastPartnerSideSingleton(f.Leader))
        return false;
    const i32 p = ChosenSuit;
    return OwnHeld(p) >= 2 && !HasTwoTopWinnersInChosenSuit() && HasMasterIn(p) && LeadTopIn(p, Done);
}

void EightFitTopTrumpsHandOver(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || SuitMemo == f.Trumps || !FitTests() || IsGameReached() || SideTrumpLen < 8 ||
        OwnTop(f.Trumps, 1) < kKing || !RankAccountedForInSuit(CurSuit, kAce))
        return;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
}

void EightCardFitRules(bool& Done, TLeadFacts& f)
{
    TopOfALongJackSecondSuit(Done, f);
    EarlyLowTowardPartnersHighSingleton(Done, f);
    EarlyTopOfTheDealtAceFourthOppositePartnersVoid(Done, f);
    TowardAKingQueenJackAfterFourteenPointsShown(Done, f);
    TrumpLeadByLhosPointsAfterEighteenShown(Done, f);
    if (TrickTwoPlanPartnersRuffsInTheSuitLed(Done, f) || TrickFourCashAMasterOppositePartnersSingleton(Done, f)) return;
    EightFitTopTrumpsHandOver(Done, f);
}

// ---- singletons toward partner's winners ----

void NineTrumpsSingletonInTheSidesLongSuit(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || f.CardsPlayed >= 5 || IsTrumpSideLongSuit() || f.TrumpsGone || SideTrumpLen < 9 ||
        !FindSingletonToPartnerWinner())
        return;
    CurSuit = ChosenSuit;
    if (IsCurSuitSideLong() || IsSolidMidFitSuit()) {
        PlanHoldF = true;
        TrumpLeadRules(Done);
    }
    CurSuit = f.LedSuit;
}

void LowInAnAceKingSuitPartnerIsVoidIn(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || f.CardsPlayed >= 6 || !IsTrumpSideLongSuit() || Pard(f, t, 2) >= kTen ||
        !(PHeld(f, t) >= 3 || (PHeld(f, t) == 2 && PlayedOf(t) >= 4)) ||
        !(OwnTop(t, 2) == kKing || (OwnTop(t, 1) >= kKing && Played(t, 1) == kAce)) || !FindAKSuitPartnerVoidQueenOut())
        return;
    LeadLow(ChosenSuit, Done);
}

void CashTheKingAfterTheAceWithQueenAndTenOut(bool& Done, const TLeadFacts& f)
{
    const i32 c = CurSuit;
    if (Done || !f.TrumpsGone || c == f.Trumps || Dealt(c, 2) != kKing || Dealt(c, 3) != kJack || Dealt(c, 4) != kNine ||
        PHeld(f, c) < 2 || Played(c, 1) != kAce || PlayedOf(c) < 4 || OwnTop(c, 1) != kKing ||
        RankAccountedForInSuit(c, kQueen) || RankAccountedForInSuit(c, kTen) || !FindPartnerEntry(false))
        return;
    LeadTopIn(c, Done);
}

void GameCashTheTopTrumpPartnerDownToOneSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || PHeld(f, t) != 0 || OwnHeld(t) == 0 || !IsGameReached() || SkipLongFitF ||
        !f.TrumpsGone || SideTrumpLen < 9 || !FindSingletonToPartnerWinner())
        return;
    const i32 s = ChosenSuit;
    if (PlanSuits[0] != t || !RuffPlanF || RuffPlanSuit != t || PartnerOnlySuit() != s || !OppsDefeatWith(1, false))
        return;
    LeadTopIn(t, Done);
}

void GameSingletonToPartnersWinner(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !IsGameReached()) return;
    if (!((!SkipLongFitF && ContractLevelLetter() < '6') || (SkipLongFitF && (OwnHeld(t) == 0 || PHeld(f, t) == 0)))) return;
    if (!FindSingletonToPartnerWinner()) return;
    const i32 s = ChosenSuit;
    if (ChosenSuitPartnersOnlyOtherWinner() || (ChosenSuit = s, IsChosenSuitSideLong()) ||
        (SideTrumpLen < 8 && TrumpSplitTest()))
        return;
    ChosenSuit = s;
    if (OppsDefeatWith(1, false) && !HasMasterIn(s) && !PartnerTopIsWinner(true)) return;
    LeadTopIn(s, Done);
}

} // namespace

CascadeStep PartnerSingletonLongSideSuits(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    TowardPartnersSingletonWithTheirTrumpTops(Decided, f);
    LowInPartnersVoidSuitAfterRhosOpening(Decided, f);
    if (!TopOfTheHonourDoubletonInPartnersLongSuit(Decided, f)) LowInTheLongSuitMissingTheAce(Decided, f);
    UnblockASideSuitAfterATrumpTrick(Decided, f);
    FourHighCardsWithTheAceOut(Decided, f);
    if (HoldThePlanAndClose(Decided, f)) return CascadeStep::ToClosing;
    EightCardFitRules(Decided, f);
    NineTrumpsSingletonInTheSidesLongSuit(Decided, f);
    LowInAnAceKingSuitPartnerIsVoidIn(Decided, f);
    CashTheKingAfterTheAceWithQueenAndTenOut(Decided, f);
    GameCashTheTopTrumpPartnerDownToOneSuit(Decided, f);
    GameSingletonToPartnersWinner(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
