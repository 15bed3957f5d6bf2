// The low lead toward partner's master suit, then the trump-plan block: with
// a fit of eight or more trumps the plan is held and the side leads a
// singleton-based suit, partner's singleton suit, a trump toward partner, a
// slam cash or a long suit; the middle trump-plan rules follow.
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/lead_chains/pick_singleton_suit.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/third_hand/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

bool Early(const Facts& f) { return f.CardsPlayed < 3; }
bool LeaderHoldsMoreTrumps(const Facts&) { return BidSeatTrumpLen() > PartnerTrumpCount(); }

bool LowTowardPartnersMasterSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, d = LeadPlan.DeclSuit;
    if (Done || f.CardsPlayed >= 5 || !AdvancedLevel() || TrumpLedF || PlanHoldF || f.TrumpsGone) return false;
    if (!IsGameReached() || SideTrumpLen != 8 || SideTrumpHonourCount() != 4 || ContractLevelChar() >= '6') return false;
    if (PlayedRankOf(t, 1) < kTen || CurSuit != t || SuitMemo != t) return false;
    if (LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark || !PardHolds(f, d, 1) || IHold(d, 1) || !IHold(t, 1)) return false;
    // The master test leaves ChosenSuit on partner's master suit.
    if (PartnerLacksMasterOutside(t, true)) return false;
    return LeadLowInChosen(Done);
}

// --- The trump-plan block: the first rule that decides or hands over ends
// it; a rule whose card pick finds no card passes on, except the two that
// end the block whatever their pick.

// The trump fit is one hand's six or seven, the opponents hold the jack or
// better, the trumps cannot be drawn for the long suit, and a singleton
// suit is picked (ChosenSuit).
bool SingletonSuitRuffAndDraw()
{
    return TrumpFitSixOrSevenLong() && OppTopTrumpJackPlus() && !CanDrawTrumpsForLongSuit() && PickSingletonSuit();
}

bool LowFromSingletonSuitTowardPartnersAK(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || !SingletonSuitRuffAndDraw() || FindAceKingSuitBothHold(ChosenSuit) == 0) return false;
    if (!FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (s == f.Trumps || Pard(f, s, 1) < kKing || PardHolds(f, s, 3)) return false;
    if (BidSeatChosenSuitLen() - 2 > PartnerTrumpCount() || !LeadLowInChosen(Done)) return false;
    PlanHoldF = false;
    return true;
}

bool TopOfSingletonSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '7' || !SingletonSuitRuffAndDraw()) return false;
    if (SideTrumpLen == 8 && HoldsExactly(f.Partner, t, 1) && Pard(f, t, 1) >= kQueen && SolidTrumps) return false;
    if (ChooseTopCard(true) == 0) return false;
    PlanSuits[0] = ChosenSuit;
    Done = true;
    return true;
}

bool LowSideSuitBelowSlam(bool& Done, Facts& f)
{
    if ((ContractLevelChar() != '4' && ContractLevelChar() != '5') || f.CardsPlayed >= 5 || SideTrumpLen < 9 || OppsDefeatWith(1, false)) return false;
    if (!SideTrumpTopsForFit() || !PlanPartnerSingletonSuit() || !LeadLowInChosen(Done)) return false;
    if (HasMasterIn(ChosenSuit) && HasTwoTopWinnersInChosenSuit() && !PartnerTopIsWinner(true)) ChosenCardIdx = 1;
    return true;
}

// Hands over: the rule ends the block whether or not it decided.
bool OwnPlanInAnotherSuitLongFit(bool& Done, Facts&)
{
    if (SideTrumpLen < 10 || !PlanActiveF || LeadPlan.DeclSuit == 0 || LeadPlan.DeclSuit == Plan()) return false;
    if (LeadPlan.DeclSeat != CurSeat) return false;
    PrevSuitLeadRules(Done);
    return true;
}

bool LongSolidTrumpsTowardPartner(bool& Done, Facts&)
{
    if (SideTrumpLen < 10 || !SolidTrumps || !PlanTrumpLeadToPartner()) return false;
    return LeadLowInChosen(Done);
}

// Hands over: the rule ends the block whether or not it decided.
bool SecondTrickAfterAceQueenWin(bool& Done, Facts& f)
{
    const i32 s = WinnerMemo.Suit;
    if (f.CardsPlayed != 1 || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || !IHold(s, 1)) return false;
    if (Pard(f, s, 1) != kAce || Pard(f, s, 2) != kQueen) return false;
    MoreExtraLdRules(Done);
    return true;
}

bool SevenSolidTrumpsLowToPartnersWinner(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || DealtCountOf(f.Trumps) < 7 || !SolidTrumps || !PartnerTopTrumpIsWinner()) return false;
    if (FindPartnerEntry(false) || !PlanFinesseSuitAceTenHigh()) return false;
    return LeadLowInChosen(Done);
}

// Ends the block whatever its pick finds.
bool SlamCashTopTrumpLongerTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Early(f) || f.LedSuit == t || ContractLevelChar() != '6' || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !f.IsDecl) return false;
    if (Pard(f, t, 2) < kTen || Mine(t, 2) < kTen || !LeaderHoldsMoreTrumps(f) || !FindDoubletonOppositeLongSuit()) return false;
    CurSuit = t;
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

bool SlamLowTowardKQDoubleton(bool& Done, Facts& f)
{
    if (!Early(f) || f.LedSuit == f.Trumps || ContractLevelChar() != '6' || SideTrumpLen >= 9 || !LeaderHoldsMoreTrumps(f)) return false;
    if (!PartnerTopTrumpIsWinner() && !FindPartnerEntry(false)) return false;
    if (!FindKQDoubletonPartnerAce() || !LeadLowInChosen(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool SlamCashMasterForPartnersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || f.LedSuit == t || ContractLevelChar() != '6' || !NoTrumpPlayed(f) || !LeaderHoldsMoreTrumps(f)) return false;
    if (IHold(f.LedSuit, 1) || Pard(f, t, 2) >= kTen || !PardHolds(f, t, 3) || !PartnerTopTrumpIsWinner()) return false;
    if (!MasterSuitPartnerCanRuff() || !LeadTopOf(ChosenSuit, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

// Ends the block whatever its pick finds.
bool TowardPartnersAceInDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (!Early(f) || !f.IsDecl || f.LedSuit == t || ContractLevelChar() >= '6' || SideTrumpLen < 9 || SideTrumpHonourCount() != 5)
        return false;
    if (!IsSuit(l) || l == t || !PardHolds(f, l, 5) || Pard(f, l, 1) != kAce || Pard(f, l, 2) >= kJack) return false;
    if (!IHold(l, 2) || Mine(l, 1) >= kJack || !FindLoneMasterSuit() || !FindSharedSuitNoMaster()) return false;
    if (ChosenSuit != f.LedSuit) return false;
    CurSuit = l;
    LowOrTopInCurSuit(Done);
    PlanLeadF = true;
    return true;
}

bool CashKingHighSuitForDiscard(bool& Done, Facts& f)
{
    if (!Early(f) || ContractLevelChar() < '6' || SideTrumpLen != 8 || !SolidTrumps || !HoldsTopTrump(false)) return false;
    if (SideTrumpHonourCount() < 4 || !FindSharedSuitNoMaster() || !IHold(ChosenSuit, 2)) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 2) != kKing || !IHold(s, 3)) return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = s;
        if (HasThreeTopWinners()) return false;
    }
    if (!LeadTopOf(s, Done)) return false;
    PlanLeadF = false;
    PlanHoldF = false;
    return true;
}

bool TowardPartnersLongSuitPlanTrumpReturn(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Early(f) || SideTrumpLen != 8 || SideTrumpTopsForFit() || ContractLevelChar() >= '6') return false;
    if (Mine(t, 1) != kAce || Mine(t, 2) < kTen || Mine(t, 2) == kKing || !IHold(t, 3) || Pard(f, t, 1) == kKing) return false;
    if (!NoTrumpPlayed(f) || FindPartnerEntry(true) || !LongSideSuitMissingAce() || Pard(f, ChosenSuit, 1) < kJack) return false;
    if (!LeadLowInChosen(Done)) return false;
    if (Mine(ChosenSuit, 1) >= kJack) ChosenCardIdx = 1;
    SetDeclarerLeadPlan(f.Partner, t, false);
    return true;
}

bool SlamSingletonTowardPartnersKingSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Early(f) || SideTrumpLen != 8 || !SolidTrumps || ContractLevelChar() != '6' || DealtCountOf(t) > 3) return false;
    if (!FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == t || Pard(f, s, 2) != kKing || Pard(f, s, 3) >= kQueen || !PardHolds(f, s, 6)) return false;
    if (!NoTrumpPlayed(f) || PlayedAtLeast(s, 1) || Mine(s, 1) >= kTen || !LeadLowInChosen(Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    SetDeclarerLeadPlan(f.Partner, s, false);
    return true;
}

bool SingletonTowardPartnersKingEntry(bool& Done, Facts& f)
{
    if (!Early(f) || f.LedSuit == f.Trumps || ContractLevelChar() >= '6' || SideTrumpLen < 9 || FindSuitToCash(f.Trumps) != 0) return false;
    if (SideTrumpHonourCount() != 5 || !FindPartnerEntry(false)) return false;
    const i32 s = ChosenSuit;
    if (IHold(s, 2) || Pard(f, s, 2) != kKing || !PartnerLacksMasterOutside(s, false) || !LeadLowInChosen(Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool SlamCashAKSuitTrumpJackFourth(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Early(f) || f.LedSuit == t || ContractLevelChar() != '6' || SideTrumpLen != 8 || DealtRankOf(t, 4) != kJack) return false;
    if (!FindVoidSideSuit() || FindPartnerEntry(false) || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) != 4 || PardHolds(f, s, 4) || !PardHolds(f, t, 2) || !LeadTopOf(s, Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool LowestOfLeadersLongSideSuit(bool& Done, Facts& f)
{
    const i32 l = LongestSuit();
    if (!Early(f) || ContractLevelChar() > '6' || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || LongestSuitLen() < 7) return false;
    if (l == f.Trumps || !PardHolds(f, f.Trumps, 1) || HasMasterIn(l) || !LeadLowestOf(l, Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, l, true);
    return true;
}

bool SecondTrickCashAceQueenSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed != 1 || ContractLevelChar() >= '6' || SideTrumpLen != 8 || DealtRankOf(t, 5) != kEight) return false;
    if (LongestSuitLen() != 6 || LongestSuit() != t || Pard(f, t, 2) != kKing || !PartnerLacksMasterOutside(t, false)) return false;
    if (!FindAQxSuitPartnerDoubleton() || FindSideSuitToCash(ChosenSuit) == 0 || !LeadTopOf(ChosenSuit, Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool TopTrumpNotingLongSuitForPartner(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 4 || ContractLevelChar() >= '6' || SideTrumpLen != 8 || Mine(t, 3) != kQueen) return false;
    if (LongestSuitLen() < 7 || LongestSuit() != t || PardHolds(f, t, 2) || !EitherHandTrumpsAndOneSideSuit()) return false;
    if (!ChooseLongSuitToSetUp() || !RankAccountedForInChosen(kAce)) return false;
    const i32 s = ChosenSuit;
    if (!LeadTopOf(t, Done)) return false;
    FollowUpLead.Suit = s;
    FollowUpLead.Seat = f.Partner;
    PlanSuits[0] = t;
    PlanHoldF = false;
    return true;
}

bool SlamDummyLowestTrumpSecondTrick(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = LongestSuit();
    if (f.CardsPlayed != 1 || ContractLevelChar() < '6' || f.IsDecl || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (Mine(t, 1) < kQueen || Mine(t, 2) >= kTen || DummyTrumpLen() != PartnerTrumpCount() || !RankAccountedForInSuit(t, kJack))
        return false;
    if (l == t || l != DummyLongSuit() || f.LedSuit == t || f.LedSuit != ShortWeakSuit || PardHolds(f, CurSuit, 2)) return false;
    if (Mine(l, 2) != kKing || HasMasterCard() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == t || !HoldsExactly(CurSeat, s, 1) || !PardHolds(f, s, 6) || Pard(f, s, 4) != kJack) return false;
    return LeadLowestOf(t, Done);
}

bool DummyLongSuitForRuffAtFiveLevel(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = LongestSuit();
    if (f.CardsPlayed >= 4 || TrickMargin <= 0 || ContractLevelChar() != '5' || f.IsDecl || SideTrumpLen != 8 || Pard(f, t, 5) != kTen)
        return false;
    if (!IsSuit(l) || l == t || l != DummyLongSuit() || PardHolds(f, l, 2) || !LhoOutOfSuitOf(l)) return false;
    if (!IHold(l, 4) || Mine(l, 3) < kJack || SideDealtTopHonours(l, true) || PlayedAtLeast(l, 4)) return false;
    if (FindSuitToCash(l) == 0 || !PartnerLacksMasterOutside(t, false) || !LeadLowestOf(l, Done)) return false;
    PlanSuits[0] = t;
    RuffPlanF = true;
    return true;
}

constexpr RuleFn<Facts> kTrumpPlanBlock[] = {
    LowFromSingletonSuitTowardPartnersAK,
    TopOfSingletonSuit,
    LowSideSuitBelowSlam,
    OwnPlanInAnotherSuitLongFit,
    LongSolidTrumpsTowardPartner,
    SecondTrickAfterAceQueenWin,
    SevenSolidTrumpsLowToPartnersWinner,
    SlamCashTopTrumpLongerTrumps,
    SlamLowTowardKQDoubleton,
    SlamCashMasterForPartnersRuff,
    TowardPartnersAceInDummysLongSuit,
    CashKingHighSuitForDiscard,
    TowardPartnersLongSuitPlanTrumpReturn,
    SlamSingletonTowardPartnersKingSuit,
    SingletonTowardPartnersKingEntry,
    SlamCashAKSuitTrumpJackFourth,
    LowestOfLeadersLongSideSuit,
    SecondTrickCashAceQueenSuit,
    TopTrumpNotingLongSuitForPartner,
    SlamDummyLowestTrumpSecondTrick,
    DummyLongSuitForRuffAtFiveLevel,
};

// Eight or more trumps, not drawn, strong enough at the top for the fit (or
// four of the top trumps in an eight-card fit in game), at the Advanced
// level, with no trump led to the dummy yet; not at a slam whose trumps are
// remembered as the suit to keep.
bool EnterTrumpPlanBlock(bool Done, const Facts& f)
{
    if (Done || !AdvancedLevel() || TrumpLedF || SideTrumpLen < 8 || f.TrumpsGone) return false;
    if (!SideTrumpTopsForFit() && !(IsGameReached() && SideTrumpLen == 8 && SideFourTrumpsTenUp())) return false;
    return !(ContractLevelChar() >= '6' && SuitMemo == f.Trumps);
}

} // namespace

CascadeStep TrumpPlanBlock(bool& Decided, TLeadFacts& f)
{
    LowTowardPartnersMasterSuit(Decided, f);
    if (EnterTrumpPlanBlock(Decided, f)) {
        PlanHoldF = true;
        // A block that no rule ended leaves the lead to the closing rules;
        // one that a rule ended goes on to the middle trump-plan rules.
        if (!FirstThatFires(kTrumpPlanBlock, Decided, f)) {
            if (Early(f) && ContractLevelChar() >= '6') PlanLeadF = false;
            return CascadeStep::ToClosing;
        }
    }
    if (!Decided) TrumpPlanLeadRules(Decided);
    return CascadeStep::Next;
}

} // namespace kestrix
