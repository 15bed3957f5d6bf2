// The mid-play cascade's last revision of a decided lead: it fits the lead
// to the declaring side's recorded plan, to a slam, to a ruff in partner's
// hand or to partner's long suit. The first alternative that applies ends
// the group; with the lead undecided nothing changes.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/singleton_to_partner_long_winners.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_play_small_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::HeHolds;
using lead_terms::HeIsVoid;
using lead_terms::His;

bool BothHoldTrumps(Fact& f) { return OwnRank(f.Trumps, 1) != 0 && HeHolds(f.Trumps, 1); }
bool HeHoldsTwoSuits()
{
    i32 a = 0, b = 0;
    return PartnerHoldsTwoSuits(a, b);
}
// The suit just won is a side suit and one more trick does not beat us.
bool SideSuitWonSafely(Fact& f) { return f.PrevWinSuit != f.Trumps && !OneMoreTrickDefeats(); }
// The leader's lowest card of a suit it holds, as the decided lead.
bool LeadLowestOf(bool& Done, i32 s)
{
    if (!IsSuit(s) || OwnRank(s, 1) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = HeldCount(CurSeat, s);
    Done = true;
    return true;
}

// At a small slam, void in the suit just won with the leader's own plan
// suit unmarked and elsewhere: the plan suit's top card, the plan used.
bool SlamPlanSuitTop(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit, d = LeadPlan.DeclSuit;
    if (!SmallSlamContract() || !f.TrumpsKnown || !BothHoldTrumps(f) || !SideSuitWonSafely(f) || OwnRank(p, 1) != 0)
        return false;
    if (LeadPlan.DeclSeat != CurSeat || d == ChosenSuit || d == p || LeadPlan.DeclMark) return false;
    // A plan suit the leader no longer holds gives no card to lead.
    if (PartnerHoldsMasterIn(ChosenSuit) || SuitMemo != ChosenSuit || OwnRankChecked(d, 1) == 0) return false;
    ChosenSuit = d;
    LeadPlan.DeclMark = true;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// At a small slam, the leader's marked plan is the suit just won and it
// still holds cards there: its lowest card of it.
bool SlamPlanSuitLow(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit;
    if (!SmallSlamContract() || !f.TrumpsKnown || !BothHoldTrumps(f) || !SideSuitWonSafely(f) || OwnRank(p, 1) == 0)
        return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || p == ChosenSuit || !LeadPlan.DeclMark) return false;
    if (PartnerHoldsMasterIn(ChosenSuit) || SuitMemo != ChosenSuit) return false;
    LeadPlan.DeclMark = true;
    return LeadLowestOf(Done, p);
}

// Partner's plan is the suit just won and the leader won the last round of
// the chosen suit, partner's master there: the leader's top card of it.
bool TopTowardPartnersMaster(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit, c = ChosenSuit;
    if (!BelowSlamContract() || !f.TrumpsKnown || !SideSuitWonSafely(f) || OwnRank(p, 1) != 0) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != p || p == c || LeadPlan.DeclMark) return false;
    if (!PartnerHoldsMasterIn(c) || SuitMemo == c) return false;
    if (PrevWinnerMemo.Seat != CurSeat || PrevWinnerMemo.Suit != c || PrevWinnerMemo.Flag) return false;
    if (!PartnerTopIsWinner(true) || OwnRankChecked(c, 1) < kTen || PlayedAtLeast(c, 5)) return false;
    ChosenCardIdx = 1;
    Done = true;
    FinesseSuit = c;
    PlanRecFlag = false;
    return true;
}

// The plan suit just won, partner void there, a trump opening lead and
// nothing to cash: low toward partner's A-J, the declaring plan cleared.
bool LowTowardPartnersAceJack(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit;
    if (!BelowSlamContract() || !f.TrumpsKnown || p != ChosenSuit || !SideSuitWonSafely(f) || !HeIsVoid(p)) return false;
    if (LeadPlan.DeclSuit != p || HasMasterIn(p) || OpeningLd.Suit != f.Trumps || FindSuitToCash(p) != 0) return false;
    if (!FindPartnerAJFinesseSuit() || !LeadLowestOf(Done, ChosenSuit)) return false;
    ClearPlanRec(1);
    PlanRecFlag = false;
    return true;
}

// Ten trumps, the opponents' single trump the top one, partner void in the
// active plan suit: the leader's lowest card of it for partner's ruff. A
// leader void there has nothing to lead and the lead stands.
bool PartnersRuffInThePlanSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = PlanSuits[0];
    if (!BelowSlamContract() || SideTrumpLen < 10 || !HeHolds(t, 1) || !IsSuit(s) || !HeIsVoid(s)) return false;
    if (!OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !f.MoreTrumps || !TwoTopTrumpsF) return false;
    if (f.PrevWinSuit != ChosenSuit || !SideSuitWonSafely(f) || !PlanActiveF || HasMasterIn(s)) return false;
    return LeadLowestOf(Done, s);
}

// Below game with short trumps in partner's hand and the leader dealt
// four, a trump just won: the leader's singleton of dummy's long suit
// under partner's higher card, the suit planned from partner's hand.
bool SingletonOfDummysLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (IsGameReached() || SideTrumpLen > 8 || HeHolds(t, 3) || DealtCountOf(t) < 4 || PlanSuits[0] != 0) return false;
    if (SolidTrumps || f.TrumpsKnown || OppsHoldTopTrump() || !f.MoreTrumps || f.PrevWinSuit != t || ChosenSuit == t)
        return false;
    if (OneMoreTrickDefeats() || !f.DeclarerF || !IsSuit(l) || !OwnHoldsExactly(l, 1)) return false;
    if (His(l, 1) <= OwnRank(l, 1) || DummyStartSuitLenOf(l) < 7) return false;
    PlanSuits[0] = l;
    PlanHoldF = false;
    ChosenSuit = l;
    ChosenCardIdx = 1;
    Done = true;
    SetDeclarerLeadPlan(f.Partner, l, false);
    return true;
}

// Nine trumps untouched with the top trump ours, one honour of the chosen
// suit out and partner down to two suits: the top trump first.
bool TopTrumpBeforeTheSuitLedLast(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || OwnRankChecked(ChosenSuit, 2) < kTen || SideTrumpLen < 9 || !HeHolds(t, 1)) return false;
    if (PlanSuits[0] != 0 || !NothingPlayedInSuit(t) || OppsHoldTopTrump() || !f.MoreTrumps) return false;
    if (!IsOneTopHonourOut(true, true) || f.PrevWinSuit != ChosenSuit || !SideSuitWonSafely(f) || SolidTrumps) return false;
    if (!HeHoldsTwoSuits() || !HasMasterIn(t)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// A ruffing plan with trumps still out: the leader's lowest trump.
bool LowTrumpForTheRuffingPlan(bool& Done, Fact& f)
{
    if (!RuffPlanF || f.TrumpsKnown || ChosenSuit == f.Trumps) return false;
    return LeadLowestOf(Done, f.Trumps);
}

// Early, short solid trumps with the top ones gone at game, nothing to
// cash: the singleton under partner's long winners, planned from
// partner's hand.
bool SingletonToPartnersLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed > 3 || f.TrumpsKnown || ChosenSuit == t || SideTrumpLen > 7 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 4 || PlayedRankOf(t, 1) < kQueen || !PlayedAtLeast(t, 4) || !f.MoreTrumps) return false;
    if (!IsGameReached() || FindSuitToCash(0) != 0 || OwnRank(t, 1) == 0 || !SingletonToPartnerLongWinners()) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    PlanSuits[0] = ChosenSuit;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    return true;
}

// Late, the top card of the leader's marked plan suit becomes its lowest
// when partner is void there and can ruff.
bool LowInsteadOfThePlanTop(bool& Done, Fact& f)
{
    const i32 c = ChosenSuit;
    if (f.CardsPlayed < 6 || c == f.Trumps || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c) return false;
    if (!LeadPlan.DeclMark || ChosenCardIdx != 1 || !HeHolds(f.Trumps, 1) || !HeIsVoid(c) || HasMasterIn(c)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Late, out of trumps, partner down to trumps and the side's long suit
// where both hold an honour: its top card, the suit planned; the closing
// rules follow at once.
bool PartnersLongSuitTop(bool& Done, Fact& f)
{
    const i32 s = LongestSideLongSuit(true);
    if (f.CardsPlayed <= 5 || ChosenSuit == f.Trumps || !IsSuit(s) || OwnRank(s, 2) < kQueen || His(s, 1) < kQueen) return false;
    if (OwnHoldsAtLeast(s, 3) || !HeHolds(s, 3) || FindSuitToCash(s) != 0 || OwnRank(f.Trumps, 1) != 0) return false;
    if (!HeHoldsTwoSuits() || !HeHolds(f.Trumps, 1)) return false;
    DecideTopOf(s, Done);
    PlanSuits[0] = s;
    PlanActiveF = true;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

// At the second trick, partner void in the suit just won and down to
// trumps and one suit headed by the king second: the leader's top card of
// that suit, when it holds one.
bool TopOfPartnersOtherSuit(bool& Done, Fact& f)
{
    if (f.CardsPlayed != 1 || !BelowSlamContract() || f.TrumpsKnown || ChosenSuit == f.Trumps) return false;
    if (LongestSideLongSuit(true) != 0 || !HeIsVoid(f.PrevWinSuit)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || OwnHoldsAtLeast(s, 2) || His(s, 2) != kKing) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

constexpr RuleFn<Fact> kPlanRevisions[] = {
    SlamPlanSuitTop,
    SlamPlanSuitLow,
    TopTowardPartnersMaster,
    LowTowardPartnersAceJack,
    PartnersRuffInThePlanSuit,
    SingletonOfDummysLongSuit,
    TopTrumpBeforeTheSuitLedLast,
    LowTrumpForTheRuffingPlan,
    SingletonToPartnersLongSuit,
    LowInsteadOfThePlanTop,
    PartnersLongSuitTop,
    TopOfPartnersOtherSuit,
};

} // namespace

MidStep MidReviseLeadPlanRules(bool& Done, Fact& f)
{
    // Every alternative revises a decided lead; the closing rules follow.
    if (Done) FirstThatFires(kPlanRevisions, Done, f);
    return MidStep::Next;
}

} // namespace kestrix
