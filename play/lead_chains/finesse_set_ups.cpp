// The inline cascade's finesse set-ups, the side's noted suit and the early
// slam plans: hand-overs to the strong-suit and later lead rules when a
// finesse toward partner is on, the previous trick's suit, the development
// suit, the noted suit, and slam plans built on a side ace opposite
// partner's singleton. The rules only choose.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

// ---- the hand-overs when a finesse toward partner is on ----

// Partner can ruff a suit whose top five are not all ours, the leader holds
// its ten or better and the contract is not in danger: the finesse waits.
bool RuffLeadVetoesTheFinesse(const TLeadFacts& f)
{
    return LdForPartnerRuff() && ChosenSuit != f.Trumps && IsOneOfTopFiveOut(ChosenSuit) &&
           OwnTop(ChosenSuit, 1) >= kTen && !OppsDefeatWith(1, false);
}

// A side suit to finesse toward partner (CurSuit is left on it).
bool SideFinesseTowardPartner(const TLeadFacts& f)
{
    return FindFinesseTowardPartner(false) && CurSuit != f.Trumps;
}

// True when the strong-suit rules were run: the next rule is then passed.
bool FinesseHandsOverToTheStrongSuitRules(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsGone || !SideFinesseTowardPartner(f)) return false;
    if (CurSuit == SuitMemo && ContractLevelLetter() >= '5' && OppFirstBidByRHO()) return false;
    if (CrossruffPlan(false) || RuffLeadVetoesTheFinesse(f)) return false;
    StrongSuitLeadRules(Done);
    return true;
}

void SmallSlamCrossruffHandsOverToTheLaterRules(bool& Done, const TLeadFacts& f)
{
    const bool fires = [&] {
        if (Done || ContractLevelLetter() != '6' || !AdvancedLevel() || !f.TrumpsGone || !SideFinesseTowardPartner(f)) return false;
        if (CurSuit == SuitMemo && OppFirstBidByRHO()) return false;
        if (!CrossruffPlan(false)) return false;
        const i32 p = PlanSuits[0];
        return p > 0 && (HasMasterIn(p) || (OwnHeld(p) > 0 && PartnerHasMasterIn(p)));
    }();
    if (fires) LaterLeadRules(Done);
    else CurSuit = f.LedSuit;
}

// ---- the previous trick's suit and the development suit ----

void TopOfTheLedSuitWhenItIsTheSidesLongSuit(bool& Done, const TLeadFacts& f)
{
    if (Done) return;
    const bool guard = CurSuit != f.Trumps && IsCurSuitSideLong() && OwnHeld(CurSuit) > 0 && AdvancedLevel() &&
                       f.TrumpsGone && FindTouchingTopsSuit() && CurSuit != f.Trumps && FindSideSuitBothSingleton();
    if (!guard) {
        CurSuit = f.LedSuit;
        return;
    }
    // The lowest-card picker finds that a card is there; the top card goes.
    ChosenSuit = f.LedSuit;
    if (!ChooseLowestCd()) return;
    ChooseTopCd(Done);
}

void DevelopmentSuitHeldByBothHands(bool& Done, const TLeadFacts& f)
{
    if (Done || DevSuit == 0 || OwnHeld(DevSuit) == 0 || PHeld(f, DevSuit) == 0) return;
    CurSuit = DevSuit;
    LowOrTopInCurSuit(Done);
}

// ---- the side's noted suit ----

// True when it ends the noted-suit rules.
bool NotedSuitTowardPartner(bool& Done, const TLeadFacts& f, i32 n)
{
    if (PHeld(f, n) == 0) return false;
    CurSuit = n;
    if (!TopOfCurSuit(Done)) CurSuit = f.LedSuit;
    return true;
}

bool CashTheNotedMasterForPartnersRuff(bool& Done, const TLeadFacts& f, i32 n)
{
    if (!HasTwoTopWinners() || PHeld(f, n) != 0 || !LhoOutOfSuit() || !HoldsTopTrump(true) ||
        PlayedCount(false) + BidSeatCurSuitLen() >= 12 || !TopOfCurSuit(Done))
        return false;
    RecordPlan(n);
    SetLeadPlan(f.Leader, n, false);
    return true;
}

bool CashTheNotedMasterWithOneCardOut(bool& Done, const TLeadFacts& f)
{
    return f.TrumpsGone && PlayedCount(false) + SideSuitLen() >= 12 && TopOfCurSuit(Done);
}

bool NotedSuitWhilePartnerHoldsTrumps(bool& Done, const TLeadFacts& f)
{
    return PHeld(f, f.Trumps) > 0 && LowOrTopInCurSuit(Done);
}

void NotedSuitRules(bool& Done, const TLeadFacts& f)
{
    const i32 n = f.SideNoteSuit;
    if (Done || !IsSuit(n) || NotedSuitTowardPartner(Done, f, n)) return;
    if (OwnHeld(n) > 0) {
        CurSuit = n;
        if (HasMasterCard() && (CashTheNotedMasterForPartnersRuff(Done, f, n) ||
                                CashTheNotedMasterWithOneCardOut(Done, f) || NotedSuitWhilePartnerHoldsTrumps(Done, f)))
            return;
    }
    CurSuit = f.LedSuit;
}

// ---- slam plans early in the play ----

// A side ace of the leader opposite partner's singleton (ChosenSuit), the
// leader's second card not the king.
bool AceOppositeSingletonNoKing()
{
    return AceOppPartnerSingleton() && OwnTop(ChosenSuit, 2) != kKing;
}

bool NoSideSingletonOrVoid() { return !FindSideSingleton() && !FindVoidSideSuit(); }

void SlamAfterATrumpLeadTowardPartnersAceKing(bool& Done, const TLeadFacts& f)
{
    const i32 l = LongFitSuit, t = f.Trumps;
    if (Done || l <= 0 || f.CardsPlayed >= 5 || OpeningLd.Suit != t || !Slam() || !AceOppositeSingletonNoKing() ||
        PlayedOf(ChosenSuit) >= 8 || !NoSideSingletonOrVoid() || l == t || SideDealtTopHonours(l, false) ||
        Pard(f, l, 2) != kKing || OwnHeld(l) > 2 || SideTrumpLen != 8 || SideTrumpHonourCount() != 4 ||
        !LeadTopIn(l, Done))
        return;
    RecordPlan(l);
    PlanHoldF = false;
    SetLeadPlan(f.Partner, l, true);
}

void SmallSlamToPartnersEntryForATrumpPlan(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, w = WinnerMemo.Suit;
    if (Done || f.CardsPlayed >= 5 || ContractLevelLetter() != '6' || w <= 0 || w == t || PHeld(f, w) > 1 ||
        Dealt(t, 1) < kKing || Dealt(t, 2) != kJack || Pard(f, t, 1) < kKing || PHeld(f, t) < 5 || SideTrumpLen != 8 ||
        SolidTrumps || !SideDealtTopHonours(t, true) || !TrumpQueenTenOutSpotsEquivalent() || !FindPartnerEntry(false) ||
        !LeadLow(ChosenSuit, Done))
        return;
    PlanSuits[0] = t;
    PlanHoldF = true;
    SetLeadPlan(f.Partner, t, true);
    PlanActiveF = true;
    RuffPlanF = true;
}

void SmallSlamCashTheTrumpAcePlanningTheAKQSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (Done || ContractLevelLetter() != '6' || Played(t, 1) != 0 || SideTrumpLen < 9 || OwnTop(t, 1) != kAce || Dealt(t, 3) != 0 ||
        RankAccountedForInSuit(t, kKing) || !AceOppositeSingletonNoKing() || Played(ChosenSuit, 1) != 0 ||
        !NoSideSingletonOrVoid() || !FindSideAKQSuitUnder(5))
        return;
    const i32 a = ChosenSuit;
    if (Played(a, 1) != 0 || OwnTop(a, 2) != kQueen || PHeld(f, a) != 1 || Pard(f, a, 1) != kAce || d <= 0 ||
        OwnHeld(d) < 5 || PHeld(f, d) != 1 || SideDealtTopHonours(d, true))
        return;
    if (FindSideAKQSuitUnder(5)) SetLeadPlan(f.Leader, ChosenSuit, true);
    LeadTopIn(t, Done);
}

// ---- the slam block on a side ace opposite partner's singleton ----

bool SideTopsWin(bool& Done) { return SideTopsAreWinners(false) && LowOrTopInCurSuit(Done); }

// True when the rule's guard held: the block then ends.
bool LowTrumpTowardPartnersKing(bool& Done, const TLeadFacts& f, i32 s)
{
    const i32 t = f.Trumps;
    if (FindSuitToCash(s) <= 0 || Played(t, 1) != 0 || SideTrumpLen < 10 || SolidTrumps || Pard(f, t, 2) != kKing ||
        Pard(f, t, 3) >= kTen || OwnHeld(t) == 0 || MyLowest(t) >= kTen)
        return false;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

bool NineSolidTrumpsStartTheTrumps(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Played(t, 1) != 0 || f.CardsPlayed >= 3 || !SolidTrumps || SideTrumpLen != 9 || Dealt(t, 1) < kQueen ||
        Dealt(t, 4) != 0 || Pard(f, t, 2) < kQueen || RankAccountedForInSuit(t, kJack) ||
        RankAccountedForInSuit(t, kTen))
        return false;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

// The suit partner can run (ChosenSuit) is reached unless a small-slam
// plan of the leader on another suit is under way.
bool RunningSuitReached(const TLeadFacts& f)
{
    if (!f.TrumpsGone || MasterSuitPartnerCanRuff() || !FindSuitPartnerCanRun() || OwnHeld(ChosenSuit) == 0) return false;
    const i32 r = ChosenSuit;
    return !(ContractLevelLetter() == '6' && Played(f.Trumps, 2) == 0 && f.CardsPlayed < 5 && SolidTrumps && PlanSuits[0] > 0 &&
             PlanActiveF && LeadPlan.DeclSeat == f.Leader && LeadPlan.DeclSuit != r);
}

bool GrandSlamCashTheAceKingOppositePartnersLowSingleton(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, r = ChosenSuit, led = LastLeadSuit();
    if (f.CardsPlayed >= 3 || ContractLevelLetter() != '7' || OwnHeld(r) != 1 || OwnHeld(led) != 0 || led == t || Played(r, 1) != 0 ||
        !SolidTrumps || SideTrumpLen <= 8 || Pard(f, r, 1) != kAce || OwnTop(r, 1) != kQueen ||
        RankAccountedForInChosen(kKing) || !LastPartnerSideSingleton(f.Leader))
        return false;
    const i32 p = ChosenSuit;
    if (OwnTop(p, 2) != kKing || OwnTop(p, 3) >= kJack || Pard(f, p, 1) >= kJack || Pard(f, t, 2) < kJack ||
        !LeadTopIn(p, Done))
        return false;
    PlanHoldF = false;
    RecordPlan(p);
    return true;
}

bool EarlyLowTrumpTowardPartnersKing(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 3 || PHeld(f, ChosenSuit) == 0 || OpeningLd.Suit == t || SolidTrumps ||
        SideTrumpHonourCount() > 3 || Pard(f, t, 2) != kKing || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() ||
        !LowestTrumpBySlot(f, Done))
        return false;
    SkipLongFitF = true;
    return true;
}

// True when the block's gate passed: the rules after it are then passed over.
bool SlamAceOppositePartnersSingletonBlock(bool& Done, const TLeadFacts& f)
{
    if (Done || !Slam() || !AceOppositeSingletonNoKing()) return false;
    const i32 s = ChosenSuit;
    if (!f.TrumpsGone && (PlayedOf(s) >= 8 || !NoSideSingletonOrVoid())) return false;
    CurSuit = s;
    if (SideTopsWin(Done) || LowTrumpTowardPartnersKing(Done, f, s) || NineSolidTrumpsStartTheTrumps(Done, f)) return true;
    if (RunningSuitReached(f)) {
        if (!GrandSlamCashTheAceKingOppositePartnersLowSingleton(Done, f) && FindSuitPartnerCanRun())
            LeadTopIn(ChosenSuit, Done);
        return true;
    }
    if (!EarlyLowTrumpTowardPartnersKing(Done, f)) LeadTopIn(s, Done);
    return true;
}

void QueenSecondLongSuitPartnerVoid(bool& Done, const TLeadFacts& f)
{
    // FindQueenSecondLongPartnerVoid is the vocabulary's test of a long suit
    // with the queen second in which partner is void.
    if (Done || !AdvancedLevel() || !FindQueenSecondLongPartnerVoid() || ContractLevelLetter() >= '6') return;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Leader;
    LeadTopIn(ChosenSuit, Done);
}

} // namespace

CascadeStep FinesseSetUpsNotedSuitSlamPlans(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    if (!FinesseHandsOverToTheStrongSuitRules(Decided, f)) SmallSlamCrossruffHandsOverToTheLaterRules(Decided, f);
    TopOfTheLedSuitWhenItIsTheSidesLongSuit(Decided, f);
    DevelopmentSuitHeldByBothHands(Decided, f);
    NotedSuitRules(Decided, f);
    SlamAfterATrumpLeadTowardPartnersAceKing(Decided, f);
    SmallSlamToPartnersEntryForATrumpPlan(Decided, f);
    SmallSlamCashTheTrumpAcePlanningTheAKQSuit(Decided, f);
    if (SlamAceOppositePartnersSingletonBlock(Decided, f)) return CascadeStep::Next;
    QueenSecondLongSuitPartnerVoid(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
