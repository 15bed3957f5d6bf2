// The early lead rules around the plan suit: the queen of trumps after the
// ace, a low trump toward partner's master trump when partner holds one
// long side suit, then, for a plan suit the leader recorded and still
// holds, keep or drop it, a top trump to keep dummy's long suit or before
// the marked suit, turn it into a trump plan, or hand it to the plan-suit
// rules.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

bool LeaderOwnsPlanIn(i32 suit) { return LeadPlan.DeclSuit == suit && LeadPlan.DeclSeat == CurSeat; }

bool QueenOfTrumpsAfterTheAce(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (PlayedRankOf(t, 1) != kAce || PlayedAtLeast(t, 5) || SideTrumpLen >= 8) return false;
    if (BidHand[t][6].Rank == 0 || OwnRank(t, 1) != kQueen || !LeaderOwnsPlanIn(t) || LeadPlan.DeclMark) return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Partner holds trumps and one long side suit, the leader's plan suit is
// one partner is void in: the leader's lowest trump toward partner's master
// trump, and the plan passes to partner.
bool LowTrumpTowardPartnersMasterTrump(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 ps = LeadPlan.DeclSuit;
    if (ps == 0 || LeadPlan.DeclSeat != CurSeat || OwnRank(ps, 1) == 0 || RankOf(f.Partner, ps, 1) != 0) return false;
    if (!PartnerTrumpsAndOneSuit(ChosenSuit) || !HoldsAtLeast(CurSeat, t, 2)) return false;
    const i32 c = ChosenSuit;
    if (!PlayedAtLeast(c, 3) || !HoldsAtLeast(f.Partner, c, 5) || CombinedSuitLenOf(c) < 7) return false;
    if (PartnerTopIsWinner(true) || FindSuitToCash(t) != 0 || BidHand[c][1].Rank != 0) return false;
    if (SideTrumpLen < 9 || !SolidTrumps || !HoldsTopTrump(true)) return false;
    ChosenSuit = t;
    ChosenCardIdx = LeaderLowTrumpSlot(t);
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = f.Partner;
    PlanHoldF = true;
    Done = true;
    return true;
}

constexpr RuleFn<Facts> kTrumpPlanRules[] = {QueenOfTrumpsAfterTheAce, LowTrumpTowardPartnersMasterTrump};

// Without the plan suit's master, one trump out below the side's top and
// partner's winners enough to make the contract: the plan-suit rules when
// partner's top card there wins, else the plan is dropped.
bool KeepOrDropPlanSuit(bool& Done, Facts&)
{
    const i32 ps = LeadPlan.DeclSuit;
    if (HasMasterIn(ps) || !OppsHoldTrumpCount(1) || OppsHoldTopTrump()) return false;
    if (!PartnerWinnersOutsideAtLeast(2) || !MakesContractWith(3)) return false;
    ChosenSuit = ps;
    if (PartnerTopIsWinner(true)) DeclPlanSuitRules(Done);
    else ClearPlanRec(1);
    return true;
}

// Dummy's long suit headed by K-Q or A-Q with the eight fourth, the
// declarer's K-10-x or A-10-x there: the declarer's top trump keeps it
// whole while the high trumps have gone.
bool DummysLongSuitStaysWhole(const Facts& f)
{
    const i32 l = DummyShape.LongSuit;
    if (l == 0 || PlayedAtLeast(l, 1) || l == CurSuit) return false;
    const i32 p = f.Partner;
    if (!HoldsAtLeast(p, l, 5) || RankOf(p, l, 1) < kKing || RankOf(p, l, 2) != kQueen || RankOf(p, l, 4) != kEight)
        return false;
    if (OwnRank(l, 1) < kKing || OwnRank(l, 2) != kTen || OwnRank(l, 3) == 0) return false;
    return HasMasterInOtherSideSuit(true, true) && ChosenSuit == l;
}

bool TopTrumpKeepsDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || LeadPlan.DeclMark || OwnRank(t, 3) < kNine) return false;
    const bool highTrumpsGone = (PlayedAtLeast(t, 7) && PlayedRankOf(t, 2) >= kQueen) ||
                                (PlayedAtLeast(t, 4) && PlayedRankOf(t, 1) >= kQueen);
    if (!highTrumpsGone) return false;
    // Partner's second trump must be there to be below the nine.
    const i32 p2 = RankOf(f.Partner, t, 2);
    if (RankOf(f.Partner, t, 1) < kJack || p2 == 0 || p2 >= kNine) return false;
    if (!f.DeclarerF || BidSeatTrumpLen() <= DummyTrumpLen() || !SolidTrumps) return false;
    if (!DummysLongSuitStaysWhole(f)) return false;
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
    return true;
}

// Early below a slam, the last trick a trump, the declarer's marked plan in
// a side suit.
bool EarlyMarkedSidePlanAfterTrump(const Facts& f)
{
    return BelowSlamContract() && f.CardsPlayed < 5 && CurSuit == f.Trumps && LeadPlan.DeclMark &&
           LeadPlan.DeclSuit != f.Trumps && f.DeclarerF;
}

// The marked plan suit is dummy's long suit, the leader's singleton there
// and its top honours gone: the top trump first, while dummy's master trump
// and the two hands' trumps rank together, and the plan is dropped.
bool TopTrumpBeforeMarkedSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 ps = LeadPlan.DeclSuit;
    const i32 p = f.Partner;
    if (!EarlyMarkedSidePlanAfterTrump(f)) return false;
    if (ps != DummyShape.LongSuit || !HoldsAtLeast(p, ps, 5) || HoldsAtLeast(CurSeat, ps, 2)) return false;
    if (RankOf(p, ps, 2) != kQueen || RankOf(p, ps, 4) != kTen) return false;
    if (PlayedRankOf(ps, 1) < kKing || !PlayedAtLeast(ps, 4)) return false;
    if (!OppFirstBidByRHO() || OppsHoldTopTrump() || !DummyHasMasterTrump()) return false;
    if (!HoldsAtLeast(p, t, 2) || !HoldsAtLeast(CurSeat, t, 2)) return false;
    if (!AreRanksEquivalentIn(RankOf(p, t, 1), OwnRank(t, 1) + 2, t)) return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    ClearPlanRec(1);
    return true;
}

// Early, the marked side plan suit an opponent is out of while trump
// honours are plenty: the plan becomes a trump plan for the later rules.
bool TurnPlanIntoTrumpPlan(bool& Done, Facts& f)
{
    if (!EarlyMarkedSidePlanAfterTrump(f) || SideTrumpHonourCount() < 4 || OppsHoldTopTrump()) return false;
    if (!OppOutOfSuitOf(LeadPlan.DeclSuit) || OppOutOfTrumps()) return false;
    ClearPlanRec(1);
    PlanSuits[0] = f.Trumps;
    RuffPlanF = true;
    LaterLeadRules(Done);
    return true;
}

constexpr RuleFn<Facts> kOwnPlanSuitRules[] = {KeepOrDropPlanSuit, TopTrumpKeepsDummysLongSuit,
                                               TopTrumpBeforeMarkedSuit, TurnPlanIntoTrumpPlan};

} // namespace

bool EarlyTrumpPlanRules(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kTrumpPlanRules, Done, f); }

bool EarlyOwnPlanSuitChecks(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kOwnPlanSuitRules, Done, f); }

void EarlyPlanSuitRules(bool& Done, TEarlyLeadFacts& f)
{
    if (EarlyTrumpPlanRules(Done, f)) return;
    const i32 ps = LeadPlan.DeclSuit;
    if (ps == 0 || LeadPlan.DeclSeat != CurSeat || OwnRank(ps, 1) == 0) return;
    // Otherwise the plan-suit rules decide about the recorded suit.
    if (!EarlyOwnPlanSuitChecks(Done, f)) DeclPlanSuitRules(Done);
}

} // namespace kestrix
