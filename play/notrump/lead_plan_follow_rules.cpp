// The lead-plan rules of the declaring side's second notrump lead cascade:
// the side's recorded lead plan (LeadPlan's declaring half) carried on.
// They cash, unblock, finesse toward partner or hand the lead to partner in
// the planned suit, and end the plan when the leader is down to one card
// of it.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/further_nt_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherNTLeadFrame;

// Where the plan's rules go after one of them.
enum class Go {
    Next,      // the next rule
    After48,   // past the finesse toward partner, to the decided test
    Closing,   // the plan's closing step
    Stop,      // the routine ends at once
};

bool OneRankApart(i32 a, i32 b) { return a == b + 1 || a + 1 == b; }
bool DealtExactly(i32 s, i32 n) { return DealtRankOf(s, n) != 0 && DealtRankOf(s, n + 1) == 0; }
bool AtSixLevel() { return ContractLevelChar() == '6'; }
// The winner memo names the leader in CurSuit, without its flag.
bool OwnMemoInCurSuit() { return WinnerMemoNamesLeaderIn(CurSuit); }

// ---- Before the plan ----

// Below game in a major, a suit to cash with two top winners while
// partner's plan suit needs his card over the leader's: the cashing suit's
// top card, and the plan is dropped.
void CashBeforePartnersPlanSuit(bool& Done, const F& f)
{
    if (Done || !ContractLevelBelow('4') || !ChooseCashingSuit(false)) return;
    const i32 c = ChosenSuit, d = LeadPlan.DeclSuit;
    if (!IsSuit(d) || d == c || !HoldsAtLeast(f.Partner, d, 1)) return;
    const i32 slot = f.Partner == DummySeat() ? DummySuitLenOf(d) : CurSeatSuitLenOf(d);
    if (OwnHoldsAtLeast(d, 1) && RankOf(f.Partner, d, slot) <= OwnRank(d, 1)) return;
    if (!HasTwoTopWinnersInChosenSuit() || !DecideHeldTop(Done)) return;
    ClearPlanRec(1);
}

// The leader's own plan in a long suit with its solid master: the top card
// starts it.
void StartOwnSolidPlanSuit(bool& Done, const F&)
{
    const i32 d = LeadPlan.DeclSuit;
    if (Done || PlanSuits[0] != CurSuit || PlanActiveF || !IsSuit(d) || !OwnHoldsAtLeast(d, 1) || LeadPlan.DeclSeat != CurSeat) return;
    if (!IsCurSuitSideLong() || !HasMasterCard() || !AreRanksEquivalent(OwnRank(CurSuit, 1), OwnRank(CurSuit, 3))) return;
    if (ChooseTopCard(true) == 0) return;
    Done = true;
    PlanActiveF = true;
    ClearPlanRec(1);
}

// ---- The plan's suit (CurSuit = LeadPlan.DeclSuit) ----

// A singleton leading to partner's winners and a finesse toward him: the
// plan is dropped for the extra rules.
Go ExtraRulesOverPlan(bool& Done, const F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (!BelowSixLevel() || f.CardsPlayed >= 5 || !PartnerTopIsWinner(false) || !HasMasterCard() || !OwnHoldsAtLeast(d, 2) || !HoldsAtLeast(f.Partner, d, 2))
        return Go::Next;
    if (!SingletonToPartnerWinners() || !FindFinesseTowardPartner(false)) return Go::Next;
    ClearPlanRec(1);
    MoreExtraLdRules(Done);
    return Go::After48;
}

// The singleton that lets partner's winners run, unless partner's top card
// stands two over the leader's with the card between out and a silent
// left-hand opener to finesse against.
Go SingletonToPartnersRun(bool& Done, const F& f)
{
    if (!PartnerTopIsWinner(false)) return Go::Next;
    const i32 mine = OwnRank(CurSuit, 1), his = RankOf(f.Partner, CurSuit, 1);
    if (!SingletonToPartnerWinners()) return Go::Next;
    if (his == mine + 2 && !RankAccountedFor(his - 1) && OppFirstBidByLHO() && IsBlankCallLetter(OppOvercaller()))
        return Go::Next;
    DecideHeldTop(Done);
    return Go::After48;
}

// Cards in two suits, the suit memo one of them, the target opponent on the
// right: the top card starts the plan over to partner's winner.
Go TopTowardPartnerUnderTarget(bool& Done, const F& f)
{
    if (!PartnerTopIsWinner(false) || PlanSuits[0] != CurSuit || PlanActiveF) return Go::Next;
    if (!AreRanksEquivalent(RankOf(f.Partner, CurSuit, 1), OwnRank(CurSuit, 1)) || RhoLetter() != TargetOpponent) return Go::Next;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (SuitMemo != a && SuitMemo != b) || ChooseTopCard(true) == 0) return Go::Next;
    Done = true;
    PlanActiveF = true;
    return Go::After48;
}

// Dummy early on, partner's marked plan: a finesse toward partner in a new
// suit is led instead.
Go DummyFinessesTowardPartner(bool& Done, const F& f)
{
    if (!SuitContract && f.CardsPlayed < 4 && DummyIsToPlay() && LeadPlan.DeclMark && LeadPlan.DeclSeat == f.Partner &&
        FindFinesseTowardPartner(true) && CurSuit != f.PrevSuit) {
        LeadCdInSuitRules(Done);
        ClearPlanRec(1);
        FinesseSuit = CurSuit;
        return Go::After48;
    }
    CurSuit = LeadPlan.DeclSuit;
    return Go::After48;
}

constexpr Go (*kUpTo48[])(bool&, const F&) = {
    ExtraRulesOverPlan, SingletonToPartnersRun, TopTowardPartnerUnderTarget, DummyFinessesTowardPartner,
};

// A slam, dummy to play, seven cards gone with an opponent out and
// partner short: the plan is given up (no card chosen here).
Go DropSlamPlanSuitShort(bool&, const F& f)
{
    const i32 l = DummyLongSuit();
    if (HoldsAtLeast(f.Partner, CurSuit, 2) || !AtSixLevel() || f.CardsPlayed >= 5 || !PlayedExactly(CurSuit, 7) || !DummyIsToPlay())
        return Go::Next;
    if (!OppOutOfCurSuit() || !IsSuit(l) || !SideDealtTopHonours(l, false)) return Go::Next;
    ClearPlanRec(1);
    return Go::Closing;
}

// Partner's bare card next to the leader's top: the lowest card.
Go LowUnderPartnersTouchingCard(bool& Done, const F& f)
{
    if (HoldsAtLeast(f.Partner, CurSuit, 2) || !OneRankApart(RankOf(f.Partner, CurSuit, 1), OwnRank(CurSuit, 1))) return Go::Next;
    return LowestOfCurSuit(Done) ? Go::Closing : Go::Next;
}

// Down to two suits: the master of the one partner is void in.
Go MasterOfTwoSuitsPartnerVoid(bool& Done, const F& f)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return Go::Next;
    auto fits = [&](i32 s) { return !HoldsAtLeast(f.Partner, s, 1) && HasMasterIn(s); };
    if (!fits(a) && !fits(b)) return Go::Next;
    ChosenSuit = fits(b) ? b : a;
    DecideHeldTop(Done);
    return Go::Closing;
}

// Partner's winner with a split honour beside the leader's top: low (or
// the top card when it sits between partner's two), the finesse noted.
Go FinesseAroundPartnersSecond(bool& Done, const F& f)
{
    if (!PartnerTopIsWinner(false)) return Go::Next;
    const i32 m = OwnRank(CurSuit, 1), p1 = RankOf(f.Partner, CurSuit, 1), p2 = RankOf(f.Partner, CurSuit, 2);
    const bool overSecond = m == p2 + 1 && p1 == p2 + 3;
    const bool underSecond = m + 1 == p2 && p1 == p2 + 2;
    if (!(overSecond || underSecond) || !LowestOfCurSuit(Done)) return Go::Next;
    FinesseSuit = CurSuit;
    if (p1 == m + 2 && p2 + 1 == m) ChosenCardIdx = 1;
    return Go::Closing;
}

// Another suit to cash: its top card.
Go CashOtherSuit(bool& Done, const F&)
{
    if (!ChooseCashingSuit(false) || ChosenSuit == CurSuit) return Go::Next;
    DecideHeldTop(Done);
    return Go::Closing;
}

// Late in the deal, partner void in a side suit and the last trick's suit
// down to the opponents' last card with nothing to cash and no tricks to
// spare: low in the last trick's suit.
Go LowInLastSuitLate(bool& Done, const F& f)
{
    const i32 p = f.PrevSuit;
    if (!BelowSixLevel() || !OwnHoldsAtLeast(p, 2) || f.CardsPlayed <= 5 || !FindSideSuitPartnerVoid()) return Go::Next;
    if (CurSeatSuitLenOf(p) + PlayedCountOf(p) != 12 || OppsDefeatWith(1, false) || FindSuitToCash(p) != 0) return Go::Next;
    if (HasWinnersForContract(0)) return Go::Next;
    ChosenSuit = p;
    DecideLowestCard(Done);
    return Go::Closing;
}

// A small slam with no spare trick, both hands short in the plan's suit:
// a short AKQ suit headed below the ace in the leader's dealt hand is
// started with the plan's card.
Go SlamShortAKQSuit(bool& Done, const F& f)
{
    if (f.CardsPlayed < 5 || TrickMargin != 0 || !AtSixLevel() || !PartnerTopIsWinner(false) || HoldsAtLeast(f.Partner, CurSuit, 2) || OwnHoldsAtLeast(CurSuit, 2))
        return Go::Next;
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true) || !FindSideAKQSuitUnder(7)) return Go::Next;
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 1) >= kAce || !DealtExactly(c, 3)) return Go::Next;
    ChooseCdWithLeadPlan();
    // The plan's card is named from the dealt hand; it is led only while
    // the leader still holds that slot.
    if (OwnRank(ChosenSuit, ChosenCardIdx) == 0) return Go::Next;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    Done = true;
    return Go::Closing;
}

// Partner's bare winner: the lowest card, else the plan suit's top.
Go UnderPartnersBareWinner(bool& Done, const F& f)
{
    if (!PartnerTopIsWinner(false) || HoldsAtLeast(f.Partner, CurSuit, 2)) return Go::Next;
    if (!LowestOfCurSuit(Done)) {
        ChosenSuit = LeadPlan.DeclSuit;
        DecideHeldTop(Done);
    }
    return Go::Closing;
}

// The leader's jack second of four dealt, partner's A-8, the king played
// and the queen out: the finesse is taken again.
Go RepeatFinesseAgainstQueen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (s != f.PrevSuit || !BelowSixLevel() || !DealtExactly(s, 4) || DealtRankOf(s, 2) != kJack || OwnRank(s, 1) != kJack) return Go::Next;
    if (RankOf(f.Partner, s, 1) != kAce || RankOf(f.Partner, s, 2) != kEight || (LastTrick[4].Rank != kNine && LastTrick[4].Rank != kTen)) return Go::Next;
    if (!PlayedExactly(s, 4) || PlayedRankOf(s, 1) != kKing || RankAccountedFor(kQueen) || CombinedSuitLen() != 8) return Go::Next;
    if (!LowOrTopInCurSuit(Done)) return Go::Next;
    FinesseSuit = s;
    return Go::Closing;
}

// Partner's winner with low cards in both hands: the low or the top card,
// and the plan stays pending.
Go LowOrTopWithLowSeconds(bool& Done, const F& f)
{
    const i32 p2 = RankOf(f.Partner, CurSuit, 2), m2 = OwnRank(CurSuit, 2);
    if (!BelowSixLevel() || !PartnerTopIsWinner(false) || p2 == 0 || p2 >= kTen || m2 == 0 || m2 >= kTen) return Go::Next;
    if (!LowOrTopInCurSuit(Done)) return Go::Next;
    PlanLeadF = true;
    return Go::Closing;
}

// A small slam with the leader's own memo here: low to partner's entry.
Go SlamLowToPartnersEntry(bool& Done, const F& f)
{
    if (CurSuit != f.PrevSuit || !AtSixLevel() || !OwnMemoInCurSuit() || !FindPartnerEntry(false)) return Go::Next;
    return DecideLowestCard(Done) ? Go::Closing : Go::Next;
}

// A part score after a low opening lead into partner's solid master: the
// leader's last card of the opening suit.
Go BackToOpeningSuit(bool& Done, const F& f)
{
    const i32 op = OpeningLd.Suit;
    if (CurSuit != f.PrevSuit || !ContractLevelBelow('3') || !OwnMemoInCurSuit() || !FindPartnerEntry(false)) return Go::Next;
    if (!IsSuit(op) || op == CurSuit || OpeningLd.Rank < kThree || OpeningLd.Rank > kFive || !OwnHoldsAtLeast(op, 1)) return Go::Next;
    if (!PartnerHoldsMasterIn(op) || !AreRanksEquivalentIn(RankOf(f.Partner, op, 1), RankOf(f.Partner, op, 2), op)) return Go::Next;
    ChosenSuit = op;
    return DecideHeldSlot(op, BidSeatChosenSuitLen(), Done) ? Go::Closing : Go::Next;
}

// The last rule of the plan's suit: the low or the top card toward
// partner's winner with a marked plan early on; else the top card.
Go LowOrTopElseTop(bool& Done, const F& f)
{
    if (BelowSixLevel() && CurSuit != f.PrevSuit && f.CardsPlayed < 3 && TrickMargin > 0 && OwnHoldsAtLeast(CurSuit, 1) && LeadPlan.DeclMark &&
        PartnerTopIsWinner(false) && LowOrTopInCurSuit(Done))
        return Go::Closing;
    ChosenSuit = CurSuit;
    DecideHeldTop(Done);
    return Go::Closing;
}

constexpr Go (*kAfter48[])(bool&, const F&) = {
    DropSlamPlanSuitShort, LowUnderPartnersTouchingCard, MasterOfTwoSuitsPartnerVoid, FinesseAroundPartnersSecond,
    CashOtherSuit,         LowInLastSuitLate,            SlamShortAKQSuit,            UnderPartnersBareWinner,
    RepeatFinesseAgainstQueen, LowOrTopWithLowSeconds,   SlamLowToPartnersEntry,      BackToOpeningSuit,
    LowOrTopElseTop,
};

// ---- Nothing to cash and partner without the winner here ----

// At trick 2 with a marked plan: the lowest card.
Go LowWithMarkedPlanAtTrickTwo(bool& Done, const F& f)
{
    if (f.CardsPlayed != 1 || !LeadPlan.DeclMark) return Go::Next;
    return LowestOfCurSuit(Done) ? Go::Closing : Go::Next;
}

// The opponents out of the last trick's suit: its top card.
Go TopWhenOppsOut(bool& Done, const F& f)
{
    if (CurSuit != f.PrevSuit || !OwnHoldsAtLeast(CurSuit, 1) || LeadPlan.DeclMark || !OppsOutOfLedSuit()) return Go::Next;
    ChosenSuit = CurSuit;
    DecideHeldTop(Done);
    return Go::Closing;
}

// The leader's bare ace or king after the king or ace fell, partner's ten
// second of three: the honour unblocks and the plan passes to partner.
Go UnblockAndHandPlanToPartner(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (f.CardsPlayed >= 5 || !BelowSixLevel() || TrickMargin <= 0 || !HoldsExactly(CurSeat, s, 1) || OwnRank(s, 1) < kKing) return Go::Next;
    if (PlayedRankOf(s, 1) < kKing || RankOf(f.Partner, s, 2) != kTen || !HoldsAtLeast(f.Partner, s, 3)) return Go::Next;
    if (LeadPlan.DeclSuit != s || LeadPlan.DeclSeat != CurSeat) return Go::Next;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = false;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return Go::Stop;
}

constexpr Go (*kUnplanned[])(bool&, const F&) = {
    LowWithMarkedPlanAtTrickTwo, TopWhenOppsOut, UnblockAndHandPlanToPartner,
};

template <std::size_t N>
Go RunUntilMoved(Go (*const (&rules)[N])(bool&, const F&), bool& Done, const F& f)
{
    for (auto rule : rules) {
        const Go g = rule(Done, f);
        if (g != Go::Next) return g;
    }
    return Go::Next;
}

// The plan's suit followed: false when the routine ends at once.
bool FollowPlanSuit(bool& Done, const F& f)
{
    CurSuit = LeadPlan.DeclSuit;
    const bool cash = ChooseCashingSuit(false);
    if ((!cash && !PartnerTopIsWinner(false) && CurSuit != SafePlayPlan.Suit) || !OwnHoldsAtLeast(CurSuit, 1))
        return RunUntilMoved(kUnplanned, Done, f) != Go::Stop;
    RunUntilMoved(kUpTo48, Done, f);
    if (!Done) RunUntilMoved(kAfter48, Done, f);
    return true;
}

} // namespace

void LeadPlanFollowRules(bool& Done, const TFurtherNTLeadFrame& f)
{
    CashBeforePartnersPlanSuit(Done, f);
    StartOwnSolidPlanSuit(Done, f);
    const i32 d = LeadPlan.DeclSuit;
    if (Done || !IsSuit(d) || !OwnHoldsAtLeast(d, 1)) return;
    if (LeadPlan.DeclSeat != CurSeat && !(LeadPlan.DeclSeat == f.Partner && IsCurSuitSideLong())) return;
    if (!FollowPlanSuit(Done, f)) return;
    // The closing step: the leader down to one card of the plan's suit
    // ends the plan.
    if (!OwnHoldsAtLeast(CurSuit, 2)) {
        LeadPlan.DeclSeat = 0;
        LeadPlan.DeclSuit = 0;
        ClearPlannedPlay();
    }
}

} // namespace kestrix
