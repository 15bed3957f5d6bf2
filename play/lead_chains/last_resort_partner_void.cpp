// The last-resort leads' late trump leads, then the block for a side suit
// partner is void in while the leader still holds it (V): cash it, ruff it,
// hand over to a trump plan or play low in it. Once the block starts it
// always hands on past the current-suit block.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/side_noted_suit.h"

namespace kestrix {

namespace {

using Fact = TLastLeadFacts;

// The block's facts: the chain's and the partner-void suit V.
struct VoidFacts {
    Fact& f;
    i32 V = 0;
};

bool OwnTrumps(const Fact& f) { return OwnTop(f.Trumps, 1) != 0; }

bool LeadTopTrump(bool& Done, const Fact& f)
{
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}
void PlanOn(i32 suit)
{
    PlanSuits[0] = suit;
    PlanActiveF = true;
}

// --- Late trump leads.

bool LowInLongMasterSuitPartnerVoid(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !HoldsTopTrump(false) || !OppsHoldTrumpCount(1)) return false;
    if (!IsSuit(PlanSuits[0]) || PlanSuits[0] == f.Trumps || !FindMasterLongSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

bool DrawLastTrumpJackHighSecond(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !OppsHoldTrumpCount(1) || OwnTop(f.Trumps, 2) < kJack || !HasMasterCard()) return false;
    return LeadTopTrump(Done, f);
}

bool GrandSlamToPartnersEntryPlanRuff(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '7' || f.TrumpsGone || !FindSideSuitPartnerVoid() || PlayedCountOf(ChosenSuit) < 9) return false;
    if (!OppsHoldTrumpCount(2) || OwnTrumps(f) || OppOutOfSuitOf(f.Trumps) || OppsHoldTopTrump() || !FindPartnerEntry(false)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanOn(f.Trumps);
    return true;
}

bool TrumpWhenPartnerHoldsOnlyLongFit(bool& Done, Fact& f)
{
    const i32 l = LongFitSuit;
    if ((f.CardsPlayed != 9 && f.CardsPlayed != 10) || !f.TrumpsGone || !IsSuit(l) || PartnerOnlySuit() != l) return false;
    if (!HoldsAtLeast(f.Partner, l, 1) || !HoldsAtLeast(CurSeat, l, 1) || HoldsAtLeast(f.Partner, f.Trumps, 1) || !OwnTrumps(f)) return false;
    if (OppOutOfSuitOf(l) || HasMasterIn(l) || FindPartnerEntry(false) || !FindSuitOppsNearlyOut()) return false;
    ChosenSuit = f.Trumps;
    return DecideLowestCard(Done);
}

bool RuffPlanCashTopTrumpFirst(bool& Done, Fact& f)
{
    if (!f.IsDecl || RuffPlanSuit != f.Trumps || !RuffPlanF || !PlanActiveF || !f.TrumpsGone || HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (HoldsAtLeast(f.Partner, s, 1) || HoldsAtLeast(CurSeat, s, 2) || HasMasterIn(s)) return false;
    return LeadTopTrump(Done, f);
}

bool DeuceLeadDrawLastTrump(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 6 || OpeningLd.Rank != 1 || RuffPlanSuit != f.Trumps || !RuffPlanF || !PlanActiveF) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 2) || !OwnTrumps(f) || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (!HoldsAtLeast(f.Partner, s, 2) || !HoldsAtLeast(CurSeat, s, 2) || !HasMasterIn(s) || !OppsHoldTrumpCount(1)) return false;
    if (OppsDefeatWith(1, false) || FirstSideNotedSuit() != OpeningLd.Suit || OpeningLd.Suit != s) return false;
    return LeadTopTrump(Done, f);
}

constexpr RuleFn<Fact> kLateTrumpRules[] = {
    LowInLongMasterSuitPartnerVoid,
    DrawLastTrumpJackHighSecond,
    GrandSlamToPartnersEntryPlanRuff,
    TrumpWhenPartnerHoldsOnlyLongFit,
    RuffPlanCashTopTrumpFirst,
    DeuceLeadDrawLastTrump,
};

// --- The partner-void block. A rule answers true when it decides or
// leaves the block.

bool TopOfVBothHoldTrumps(bool& Done, VoidFacts& v)
{
    if (!OwnTrumps(v.f) || RuffPlanSuit == 0 || !HoldsAtLeast(v.f.Partner, v.f.Trumps, 1)) return false;
    return DecideTopOfCurSuit(Done);
}

bool CashVTowardPartnersAQTen(bool& Done, VoidFacts& v)
{
    i32 fs = 0;
    if (ChosenSuit == 0 || !HasMasterCard() || !v.f.TrumpsGone || !PartnerTrumpsAndOneSuit(fs)) return false;
    const i32 p = v.f.Partner;
    if (!HoldsExactly(p, fs, 4) || RankOf(p, fs, 1) != kAce || RankOf(p, fs, 2) != kQueen) return false;
    if (RankOf(p, fs, 3) != kTen && RankOf(p, fs, 3) != kNine) return false;
    if (!HoldsAtLeast(CurSeat, fs, 2) || HoldsAtLeast(CurSeat, fs, 4) || OwnTop(fs, 1) > kNine) return false;
    if (PlayedRankOf(fs, 1) > kNine || !OppsDefeatWith(2, false)) return false;
    ChosenSuit = v.V;
    if (!DecideHeldTop(Done)) return false;
    PlanOn(fs);
    return true;
}

bool SlamVForPartnersRuffOneTrumpOut(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    i32 a = 0, b = 0;
    if (ContractLevelChar() != '6' || !FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b) || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1) || !HasMasterCard() || HasTwoTopWinners() || !HoldsAtLeast(CurSeat, v.V, 3)) return false;
    if (f.TrumpsGone || OppOutOfCurSuit() || !LastPartnerSideSingleton(CurSeat) || OwnTop(ChosenSuit, 1) != 0) return false;
    if (!PartnerLacksMasterOutside(ChosenSuit, false) || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || OppsDefeatWith(1, false)) return false;
    CurSuit = v.V;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool CashVPartnersSingletonLow(bool& Done, VoidFacts& v)
{
    if (!HasMasterCard() || (!v.f.TrumpsGone && OppOutOfCurSuit()) || !LastPartnerSideSingleton(CurSeat)) return false;
    if (RankOf(v.f.Partner, ChosenSuit, 1) > kTen) return false;
    CurSuit = v.V;
    return DecideTopOfCurSuit(Done);
}

bool GiveUpVOppsAsLong(bool&, VoidFacts& v)
{
    if (!HoldsAtLeast(CurSeat, v.V, 1) || HoldsAtLeast(v.f.Partner, v.f.Trumps, 1) || OwnTop(v.V, 1) > kEight) return false;
    const i32 n = BidSeatCurSuitLen();
    if (!OppsDefeatWith(n, false) || 13 - PlayedCount(false) - n < n) return false;
    CurSuit = v.f.LedSuit;
    return true;
}

// The second card goes under the top toward the right-hand opponent who is
// out; only when the leader still holds a second card of V.
bool SecondCardOfVRhoOut(bool& Done, VoidFacts& v)
{
    if (!v.f.TrumpsGone || HasMasterCard() || !RhoOutOfSuit() || !IsOneTopHonourOut(true, false) || !MasterAfterTopCovered(false)) return false;
    if (OwnTop(v.V, 2) == 0) return false;
    ChosenSuit = v.V;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

bool TopOfVOppsHoldTwo(bool& Done, VoidFacts&)
{
    if (HasMasterCard() || !IsOneTopHonourOut(true, false) || !MasterAfterTopCovered(false)) return false;
    if (PlayedCount(false) + SideSuitLen() != 11 || OppOutOfCurSuit()) return false;
    return DecideTopOfCurSuit(Done);
}

bool TopTrumpTwoSuiterHonour(bool& Done, VoidFacts& v)
{
    if (!v.f.TrumpsGone || !OwnTrumps(v.f) || !TwoSuiterHonourNotMaster()) return false;
    return LeadTopTrump(Done, v.f);
}

bool LowToPartnersEntryOneSuit(bool& Done, VoidFacts& v)
{
    if (HasMasterCard() || !v.f.TrumpsGone) return false;
    const i32 p = PartnerOnlySuit();
    if (p <= 0 || p == v.f.Trumps || p == v.V || !FindPartnerEntry(false)) return false;
    if (!HoldsAtLeast(CurSeat, ChosenSuit, 1) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    return DecideLowestCard(Done);
}

bool LateTrumpOppsHoldTwo(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (f.CardsPlayed < 8 || !OppsHoldTrumpCount(2) || OppOutOfSuitOf(f.Trumps) || !OwnTrumps(f)) return false;
    if (!HoldsAtLeast(CurSeat, f.Trumps, 2) && !HoldsAtLeast(f.Partner, f.Trumps, 2)) return false;
    if (OppsDefeatWith(1, false)) return false;
    return LeadTopTrump(Done, f);
}

bool CashThreeWinnersOfV(bool& Done, VoidFacts& v)
{
    if (!HasMasterCard() || !HasThreeTopWinners() || v.f.TrumpsGone || !HoldsTopTrump(true) || !RhoOutOfTrumps() || !OppsHoldTrumpCount(2)) return false;
    CurSuit = v.V;
    if (!DecideTopOfCurSuit(Done)) return false;
    PlanOn(v.V);
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = v.V;
    return true;
}

bool HandOverTrumpPlanLedSuitMaster(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    const i32 led = f.LedSuit;
    if (f.TrumpsGone || !IsSuit(led) || v.V == led || led == f.Trumps || !HasMasterIn(led)) return false;
    if (PlayedCountOf(led) < 8 || PlayedCountOf(v.V) < 8 || !OppTopTrumpJackPlus() || HoldsTopTrump(true) || HoldsTopTrump(false)) return false;
    PlanOn(f.Trumps);
    LaterLeadRules(Done);
    return true;
}

bool TopOfVAfterItWasLed(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || v.V != f.LedSuit || v.V == f.Trumps || PlayedCountOf(v.V) < 7 || OwnTop(v.V, 2) < kTen || HasMasterCard()) return false;
    if (!HoldsOnlyOneSuit() && !HasTrumpsAndOneSideSuit(false)) return false;
    if (!IsOneOfTopFiveOut(v.V)) return false;
    CurSuit = v.V;
    return DecideTopOfCurSuit(Done);
}

bool HandOverTrumpPlanAfterTrumpTrick(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (f.CardsPlayed < 11 || !f.TrumpsGone || f.LedSuit != f.Trumps || v.V == f.Trumps || PlayedCountOf(v.V) < 8 || HasMasterCard()) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (HoldsAtLeast(CurSeat, s, 2) || !IsOneOfTopFiveOut(s) || OppOutOfSuitOf(s)) return false;
    PlanOn(f.Trumps);
    LaterLeadRules(Done);
    return true;
}

bool CashMasterElsewhereNoTrumps(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || HasMasterCard() || HoldsAtLeast(f.Partner, f.Trumps, 1) || OwnTrumps(f)) return false;
    const i32 x = FindSuitToCash(CurSuit);
    if (x <= 0 || !AreRanksEquivalentIn(OwnTop(x, 1), OwnTop(x, 1), x) || !FindPartnerEntry(false)) return false;
    ChosenSuit = x;
    return DecideHeldTop(Done);
}

bool LowContractKingQueenSecondNoEntry(bool& Done, VoidFacts& v)
{
    const i32 s = v.V;
    if (ContractLevelChar() >= '4' || v.f.TrumpsGone || s == v.f.Trumps || OwnTop(s, 2) != kQueen || PlayedRankOf(s, 1) >= kAce) return false;
    if (PlayedCountOf(s) >= 4 || HoldsAtLeast(v.f.Partner, s, 1) || CombinedSuitLen() < 6 || FindPartnerEntry(false)) return false;
    CurSuit = s;
    return DecideTopOfCurSuit(Done);
}

bool CashVWithLoneMasterElsewhere(bool& Done, VoidFacts& v)
{
    if (!v.f.TrumpsGone || !HasMasterCard() || PlayedCountOf(v.V) < 8 || !HoldsAtLeast(v.f.Partner, v.f.Trumps, 1) || !FindLoneMasterSuit()) return false;
    CurSuit = v.V;
    return DecideTopOfCurSuit(Done);
}

bool LowContractHandOverLongFit(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    const i32 l = LongFitSuit;
    if (ContractLevelChar() >= '4' || f.CardsPlayed < 7 || v.V == f.Trumps || !IsSuit(l) || l == v.V || l == f.Trumps) return false;
    if (PlayedCountOf(l) >= 5 || !(OppsHoldTrumpCount(1) || f.TrumpsGone) || CombinedSuitLenOf(l) < 9 || !f.MoreTrumps) return false;
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other)) return false;
    ChosenSuit = other;
    if (other != l || PlanSuits[0] != other) return false;
    LaterLeadRules(Done);
    return true;
}

bool CashTwoTopWinnersOfV(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    const bool trumpsSafe = f.TrumpsGone || (OppsHoldTrumpCount(1) && HoldsTopTrump(true) && (!OppOutOfCurSuit() || LhoOutOfSuit()));
    if (!trumpsSafe || v.V == f.Trumps || !HasMasterCard() || !HasTwoTopWinners() || OppsOutOfLedSuit()) return false;
    CurSuit = v.V;
    return DecideTopOfCurSuit(Done);
}

bool CashTwoWinnersOfLongVAndPlan(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || f.CardsPlayed < 6 || !HoldsAtLeast(f.Partner, f.Trumps, 1) || !HoldsAtLeast(CurSeat, v.V, 3) || !HasMasterCard()) return false;
    if (!HasTwoTopWinners() || HasThreeTopWinners() || !PartnerLacksMasterOutside(v.V, false)) return false;
    CurSuit = v.V;
    if (!DecideTopOfCurSuit(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool CashDoubletonHonourOfVLate(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    const i32 s = v.V;
    if (!f.TrumpsGone || f.CardsPlayed < 6 || HoldsAtLeast(f.Partner, f.Trumps, 1) || !SideDealtTopHonours(s, false) || OwnTop(s, 1) < kQueen) return false;
    if (HoldsAtLeast(f.Partner, s, 1) || CombinedSuitLen() >= 7 || PlayedCountOf(s) < 9 || !HoldsExactly(CurSeat, s, 2)) return false;
    CurSuit = s;
    return DecideTopOfCurSuit(Done);
}

bool TopTrumpTwoSuiterPartnerNoTrumps(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    i32 a = 0, b = 0;
    if (!f.TrumpsGone || f.CardsPlayed < 10 || HoldsAtLeast(f.Partner, f.Trumps, 1) || !FindTwoSuitsHeld(a, b)) return false;
    if ((a != f.Trumps && b != f.Trumps) || HoldsAtLeast(f.Partner, a, 1) || HoldsAtLeast(f.Partner, b, 1)) return false;
    const i32 side = a == f.Trumps ? b : a;
    if (HasMasterIn(side) || PartnerLacksMasterOutside(side, true)) return false;
    if (PlayedCountOf(ChosenSuit) + PartnerSuitLen(true) >= 12) return false;
    return LeadTopTrump(Done, f);
}

bool CashLongFitOneTrumpOutAgainst(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || f.CardsPlayed < 6 || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!IsSuit(s) || s != LongFitSuit || HoldsAtLeast(f.Partner, s, 1) || PlayedCountOf(s) < 5 || !HoldsAtLeast(CurSeat, s, 5) || OwnTop(s, 2) < kJack) return false;
    if (!PartnerLacksMasterOutside(s, false) || OppsDefeatWith(1, false)) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// Equal counts, with no opponent out of the first, keep the first suit.
bool TrumplessLowForPartnersRuff(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    i32 a = 0, b = 0;
    if (f.TrumpsGone || f.CardsPlayed < 6 || !HoldsAtLeast(f.Partner, f.Trumps, 1) || OppsHoldTopTrump() || !FindTwoSuitsHeld(a, b)) return false;
    if (LongFitSuit != f.Trumps || OwnTrumps(f) || HoldsAtLeast(f.Partner, a, 1) || HoldsAtLeast(f.Partner, b, 1)) return false;
    const bool takeB = PlayedCountOf(a) > PlayedCountOf(b) || (OppOutOfSuitOf(a) && !OppOutOfSuitOf(b));
    ChosenSuit = takeB ? b : a;
    Done = true;
    ChosenCardIdx = BidSeatChosenSuitLen();
    return true;
}

bool AdoptCrossruffWithTrumps(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    const i32 p = PartnerOnlySuit();
    if (!f.TrumpsGone || f.CardsPlayed < 7 || p <= 0 || !OwnTrumps(f) || HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (!FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s)) return false;
    const i32 t = OtherSingletonSuit(false);
    const bool sameSuit = s == p && t > 0 && !PartnerHoldsMasterIn(s) && PlayedCountOf(s) == 0;
    const bool otherSuit = t > 0 && t == p && !PartnerHoldsMasterIn(p) && PlayedCountOf(p) == 0;
    if (!sameSuit && !otherSuit) return false;
    PlanOn(f.Trumps);
    RuffPlanF = true;
    RuffPlanSuit = f.Trumps;
    PlanHoldF = true;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = 1;
    Done = true;
    LeadPlan.DeclSuit = f.Trumps;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool ContinueCrossruffTrumpPlan(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || f.CardsPlayed < 8 || PartnerOnlySuit() <= 0 || !OwnTrumps(f) || HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (PlanSuits[0] != f.Trumps || !PlanActiveF || !RuffPlanF || LeadPlan.DeclSuit != f.Trumps || LeadPlan.DeclSeat != CurSeat) return false;
    return LeadTopTrump(Done, f);
}

bool TopTrumpMemoSuitLastSideSuit(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || f.CardsPlayed < 9 || PartnerOnlySuit() <= 0 || !OwnTrumps(f) || HoldsAtLeast(f.Partner, f.Trumps, 1) || SuitMemo != v.V) return false;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit != v.V || !IsOneOfTopFiveOut(v.V)) return false;
    return LeadTopTrump(Done, f);
}

// The pick stands undecided when the long fit suit still has its run in a
// low contract, or at trick twelve while partner can still follow in it.
bool DefaultPlayInV(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    CurSuit = v.V;
    if (ChooseLowOrTopCd() == 0) return true;
    ChosenSuit = v.V;
    const i32 l = LongFitSuit;
    const bool longFitStillToRun = ContractLevelChar() < '4' && f.CardsPlayed >= 7 && f.TrumpsGone && v.V != f.Trumps && IsSuit(l)
        && PlayedCountOf(l) < 5 && CombinedSuitLenOf(l) >= 8;
    const bool lastTricksPartnerFollows = f.CardsPlayed == 11 && OwnTrumps(f) && f.TrumpsGone && v.V != f.Trumps && !OppsOutOfLedSuit()
        && !OppOutOfSuitOf(v.V) && IsSuit(l) && !OppOutOfSuitOf(l) && HoldsAtLeast(f.Partner, l, 2);
    if (!longFitStillToRun && !lastTricksPartnerFollows) Done = true;
    return true;
}

constexpr RuleFn<VoidFacts> kVoidOpening[] = {
    TopOfVBothHoldTrumps,
    CashVTowardPartnersAQTen,
};

constexpr RuleFn<VoidFacts> kVoidLate[] = {
    SlamVForPartnersRuffOneTrumpOut,
    CashVPartnersSingletonLow,
    GiveUpVOppsAsLong,
    SecondCardOfVRhoOut,
    TopOfVOppsHoldTwo,
    TopTrumpTwoSuiterHonour,
    LowToPartnersEntryOneSuit,
    LateTrumpOppsHoldTwo,
    CashThreeWinnersOfV,
    HandOverTrumpPlanLedSuitMaster,
    TopOfVAfterItWasLed,
    HandOverTrumpPlanAfterTrumpTrick,
    CashMasterElsewhereNoTrumps,
    LowContractKingQueenSecondNoEntry,
    CashVWithLoneMasterElsewhere,
    LowContractHandOverLongFit,
    CashTwoTopWinnersOfV,
    CashTwoWinnersOfLongVAndPlan,
    CashDoubletonHonourOfVLate,
    TopTrumpTwoSuiterPartnerNoTrumps,
    CashLongFitOneTrumpOutAgainst,
    TrumplessLowForPartnersRuff,
    AdoptCrossruffWithTrumps,
    ContinueCrossruffTrumpPlan,
    TopTrumpMemoSuitLastSideSuit,
    DefaultPlayInV,
};

bool LowInPartnersKQSuitDealerOnRight(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !HoldsAtLeast(f.Partner, f.Trumps, 1) || !HasMasterCard() || PlayedCountOf(v.V) >= 8 || OppOutOfCurSuit()) return false;
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    if (first.By != ' ' || Auction.Dealer != RhoOf(CurSeat) || !OppsDefeatWith(2, false)) return false;
    if (!HasAKSuitThreeOppositeFive() || !FindKQSuitAceOut()) return false;
    return DecideLowestCard(Done);
}

bool CashVMasterEarly(bool& Done, VoidFacts& v)
{
    if (!HasMasterCard() || PlayedCountOf(v.V) >= 8 || OppOutOfCurSuit()) return false;
    return DecideTopOfCurSuit(Done);
}

bool PlayVBothOppsHoldTrumps(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || ContractLevelChar() > '5' || HasMasterIn(f.Trumps) || LhoOutOfTrumps() || RhoOutOfTrumps()) return false;
    if (!OppsOutOfLedSuit() || OppsDefeatWith(2, false)) return false;
    CurSuit = v.V;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool SlamNineTrumpsCashThreeOfV(bool& Done, VoidFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || SideTrumpLen < 9 || SolidTrumps || SideTrumpHonourCount() != 4 || PlayedRankOf(f.Trumps, 1) > kNine) return false;
    if (ContractLevelChar() != '6' || !HasMasterCard() || !HasThreeTopWinners() || !LhoOutOfSuit() || LhoOutOfTrumps() || OppsDefeatWith(1, false)) return false;
    CurSuit = v.V;
    if (!DecideTopOfCurSuit(Done)) return false;
    PlanOn(v.V);
    SetDeclarerLeadPlan(CurSeat, v.V, false);
    SuitMemo = f.Trumps;
    return true;
}

constexpr RuleFn<VoidFacts> kVoidEarly[] = {
    LowInPartnersKQSuitDealerOnRight,
    CashVMasterEarly,
    PlayVBothOppsHoldTrumps,
    SlamNineTrumpsCashThreeOfV,
};

// Runs a stretch of the block; each rule starts from V in CurSuit, so that
// a test that moved the cursor cannot hand its suit to the next rule.
template <std::size_t N>
bool RunVoidRules(const RuleFn<VoidFacts> (&rules)[N], bool& Decided, VoidFacts& v)
{
    for (RuleFn<VoidFacts> rule : rules) {
        CurSuit = v.V;
        if (rule(Decided, v)) return true;
    }
    return false;
}

} // namespace

LastStep LateTrumpLeadsPartnerVoid(bool& Decided, TLastLeadFacts& f)
{
    for (RuleFn<Fact> rule : kLateTrumpRules)
        if (Decided || rule(Decided, f)) return LastStep::Next;
    if (Decided || !FindSideSuitPartnerVoid()) return LastStep::Next;

    VoidFacts v{f, ChosenSuit};
    CurSuit = v.V;
    if (RunVoidRules(kVoidOpening, Decided, v)) return LastStep::PastCurrentSuitBlock;
    if (ChosenSuit != 0 && f.CardsPlayed >= 6) {
        RunVoidRules(kVoidLate, Decided, v);
        return LastStep::PastCurrentSuitBlock;
    }
    if (!RunVoidRules(kVoidEarly, Decided, v)) CurSuit = f.LedSuit;
    return LastStep::PastCurrentSuitBlock;
}

} // namespace kestrix
