// The plan-suit branch's trump plans and its fallbacks: with trumps as the
// plan, the low trump toward partner's honours, the short suit with a top
// winner, the low card to partner's entry or to the side suit he cannot
// ruff; the game and slam plans that turn to partner's winners, to trumps
// or to another suit and run the cascade once more; the five-level ruffing
// plan and the second trump led; then the top card of the plan suit for
// the declaring side, or of the defenders' plan suit.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/later_plan_terms.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace later_plan;
using F = TLaterLeadFacts;

// Trumps are the plan suit of the declaring side in a suit contract.
bool TrumpPlan(const F& f) { return !f.LeaderOnDefence && SuitContract && IsSuit(Plan()) && Plan() == f.TrumpSuit; }

// King-jack of trumps opposite partner's king or ace after the opponents
// bid notrump the second time: a low trump toward partner.
bool LowTrumpAfterTheirNotrump(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !TrumpPlan(f) || Level() >= '6' || f.TrumpsAccounted || Mine(t, 1) < kKing || Mine(t, 2) != kJack)
        return false;
    if (His(t, 1) < kKing || !HeHolds(t, 2) || !IHold(t, 3) || RankAccountedFor(kQueen) || PlayedCountOf(t) != 0)
        return false;
    TCallRec second;
    OppSecondBid(second);
    if (!OppFirstBidByLHO() || second.Strain != 't') return false;
    // The low card is the plan suit's: the trumps this rule leads.
    return DecideLowestOf(t, Done);
}

// A part score with the master trump and the ten or better second, the
// higher trumps out: low in the doubleton toward partner's winner.
bool DoubletonToPartnersWinner(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !TrumpPlan(f) || Level() >= '4' || f.TrumpsAccounted || !HasMasterCard() || Mine(t, 2) < kTen) return false;
    if (!HeHolds(t, 1) || PlayedRankOf(t, 2) < kJack || SolidTrumps || !LhoOutOfTrumps()) return false;
    return FindDoubletonToPartnerWinner() && DecideLowestCard(Done);
}

// The short fit with a top winner partner is void in: its top card, and in
// a slam the queen-jack doubleton under the fallen ace becomes the plan.
bool TopOfTheShortFit(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !TrumpPlan(f) || f.TrumpsAccounted || !FindShortFitTopWinnerSuit()) return false;
    const i32 s = ChosenSuit;
    if (FindSuitToCash(s) != 0 || !HeIsVoid(s) || PlayedCountOf(s) >= 4 || OppOutOfSuitOf(s)) return false;
    if (Level() == '6' && His(t, PartnerHeldCount(t)) < Mine(t, 1) && !OppsDefeatWith(1, false) &&
        FindQJDoubletonAcePlayed()) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    return Top(s, Done);
}

// Ace-jack of trumps after a low opening bid on the left: low to
// partner's entry for the finesse from his side.
bool LowToPartnersEntryForTheFinesse(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !TrumpPlan(f) || Mine(t, 1) != kAce || Mine(t, 2) != kJack || His(t, 1) < kQueen) return false;
    if (PlayedCountOf(t) != 0 || SideTrumpLen != 8 || !OppFirstBidByLHO()) return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.Level > '2' || first.By == ' ' || OppOpenedWeakTwo() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

// Neither hand holds the master of the plan suit.
bool NoMasterIn(i32 s) { return !HasMasterIn(s) && !PartnerHasMasterIn(s); }

// A notrump slam: the long suit of the leader's last winner becomes the
// plan, and the cascade runs again.
bool NotrumpSlamOnTheLastWinner(bool& Done, F& f)
{
    const i32 w = WinnerMemo.Suit;
    if (Done || f.TricksPlayed <= 5 || !SlamContract() || SuitContract || f.LeaderOnDefence || !IsSuit(w)) return false;
    if (w == f.SavedCurSuit || WinnerMemo.Seat != CurSeat || LongestSideLongSuit(false) != w || !IHold(w, 1)) return false;
    if (PlayedCountOf(w) != 8 || NoMasterIn(w) || !NoMasterIn(Plan())) return false;
    PlanSuits[0] = w;
    LaterLeadRules(Done);
    return true;
}

// Partner's lone trump and the leader's one side suit partner can ruff:
// its low card while the leader's trumps make the contract.
bool LowForPartnersLoneTrump(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !TrumpPlan(f) || !HeHoldsExactly(t, 1) || f.TrumpsAccounted || OppsHoldTopTrump()) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (!HeIsVoid(s) || PlayedCountOf(s) >= 9 || HasMasterIn(s) || OppOutOfSuitOf(s) || PartnerHasMasterIn(t)) return false;
    return MakesContractWith(BidSeatTrumpLen()) && DecideLowestCard(Done);
}

// A game with the opponents' top trump out and eight of the plan suit
// gone: low or top toward partner's winners.
bool GameTowardPartnersWinners(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !SuitContract || f.LeaderOnDefence || f.TrumpsAccounted || !SidePlan(f) || PlayedCountOf(p) != 8)
        return false;
    if (SideTrumpLen != 8 || !OppsHoldTopTrump() || His(t, 1) < kQueen || !HeHolds(t, 3) || !IsGameReached()) return false;
    if (SolidTrumps || OppsDefeatWith(2, false) || !PlanActiveF || IHold(CurSuit, 2)) return false;
    if (!DeclaredBy(CurSeat, CurSuit, false) || !PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners()) return false;
    return PartnerLacksMasterOutside(CurSuit, false) && LowOrTopInCurSuit(Done);
}

// A game with the top trump out and the trumps not dealt ace-king: trumps
// become the plan, and the cascade runs again.
bool GameTurnsToTrumps(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !SuitContract || f.LeaderOnDefence || !SidePlan(f) || PlayedCountOf(p) != 7 || SideTrumpLen < 8)
        return false;
    if (!OppsHoldTopTrump() || !IsGameReached() || SideDealtTopHonours(t, true) || OppsDefeatWith(2, false)) return false;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// Ten or more solid trumps and a short side suit the leader holds the
// master of on a marked plan: low toward partner's ruff.
bool LowToRuffBesideLongSolidTrumps(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (Done || !SuitContract || f.LeaderOnDefence || !SidePlan(f) || !HeHolds(f.TrumpSuit, 1) || OppsHoldTopTrump())
        return false;
    if (!IsSuit(c) || !HeIsVoid(c) || !HasMasterIn(c) || !IHold(c, 2) || HasTwoTopWinnersInChosenSuit()) return false;
    if (CombinedSuitLenOf(c) >= 5 || SideTrumpLen < 10 || !SolidTrumps || OppOutOfSuitOf(c)) return false;
    if (!DeclaredBy(CurSeat, c, true)) return false;
    ChosenSuit = c;
    return DecideLowestCard(Done);
}

// A notrump small slam: the solid middle suit becomes the plan and the
// cascade runs again.
bool NotrumpSlamToTheSolidMiddleSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || SuitContract || Level() != '6' || f.LeaderOnDefence || !IsSuit(p) || !HeIsVoid(p) || IHold(p, 2))
        return false;
    if (HasMasterIn(p)) return false;
    const i32 mid = FirstSolidMidFitSuit();
    if (!IsSuit(mid) || mid == p || SuitMemo == 0 || SuitMemo == p) return false;
    PlanSuits[0] = mid;
    LaterLeadRules(Done);
    return true;
}

// Partner's long suit with no top honour in either hand: the leader's
// suit with the queen third beside the side's ace-king-queen.
bool LongSuitOfPartnersWithoutTops()
{
    const i32 l = CountedLongestSuit();
    if (!IsSuit(l) || !PartnerHoldsAtLeast(l, 6) || His(l, 2) >= kQueen || Mine(l, 1) >= kQueen || IHold(l, 3))
        return false;
    return NothingPlayedInSuit(l);
}

// Five-level, seven trumps with all five honours: the ruffing plan starts.
bool FiveLevelRuffingPlan(bool& Done, F& f)
{
    if (Done || f.TricksPlayed >= 5 || Level() != '5' || !TrumpPlan(f) || PlanActiveF || PlanHoldF || RuffPlanF)
        return false;
    if (!HasMasterCard() || OppsHoldTopTrump() || !PartnerTopIsWinner(false) || PlayedCount(false) >= 3) return false;
    if (SideTrumpLen != 7 || SideTrumpHonourCount() != 5 || OppOutOfSuitOf(CurSuit) || LongestSuitLen() >= 6) return false;
    if (!f.LeaderIsDeclarer || !LongSuitOfPartnersWithoutTops() || !FindOtherSideAKQSuit()) return false;
    const i32 s = ChosenSuit;
    if (BidHand[s][5].Rank == 0 || Mine(s, 3) != kQueen || PartnerHeldCount(s) > 1 || !LowOrTopInCurSuit(Done))
        return false;
    PlanHoldF = PlanActiveF = RuffPlanF = true;
    return true;
}

// The opening-lead suit ruffed on the left and mastered by the leader:
// the second trump, the nine under the queen, toward partner's ace.
bool SecondTrumpTowardPartnersAce(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, o = OpeningLd.Suit;
    if (Done || !Prefs.Advanced || !OppFirstBidByLHO() || f.TricksPlayed >= 5 || Level() >= '5' || !SuitContract)
        return false;
    if (f.LeaderOnDefence || !SidePlan(f) || Mine(t, 2) != kNine || BidHand[t][4].Rank == 0 || BidHand[t][5].Rank != 0)
        return false;
    if (Mine(t, 1) != kQueen || His(t, 1) != kAce || SideTrumpLen != 8 || !OppsDefeatWith(2, false)) return false;
    if (PlayedCountOf(t) >= 2 || !IsSuit(o) || LhoOutOfSuitOf(o) || o == Plan() || SolidTrumps) return false;
    if (!OppOutOfSuitOf(o) || !HasMasterIn(o) || RankAccountedForInSuit(t, kJack) || RankAccountedForInSuit(t, kTen))
        return false;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

// The fallbacks: the top card of the declaring side's plan suit, or of the
// defenders'.
bool PlanSuitFallback(bool& Done, F& f)
{
    if (Done) return false;
    const i32 s = f.LeaderOnDefence ? PlanSuits[1] : Plan();
    return IsSuit(s) && IHold(s, 1) && Top(s, Done);
}

} // namespace

LaterStep LaterTrumpSuitPlansAndFallbacks(bool& Done, TLaterLeadFacts& f)
{
    if (LowTrumpAfterTheirNotrump(Done, f) || DoubletonToPartnersWinner(Done, f) || TopOfTheShortFit(Done, f) ||
        LowToPartnersEntryForTheFinesse(Done, f))
        return LaterStep::Next;
    if (NotrumpSlamOnTheLastWinner(Done, f)) return LaterStep::ToClosing;
    if (LowForPartnersLoneTrump(Done, f) || GameTowardPartnersWinners(Done, f)) return LaterStep::Next;
    if (GameTurnsToTrumps(Done, f)) return LaterStep::ToClosing;
    if (LowToRuffBesideLongSolidTrumps(Done, f)) return LaterStep::Next;
    if (NotrumpSlamToTheSolidMiddleSuit(Done, f)) return LaterStep::ToClosing;
    if (FiveLevelRuffingPlan(Done, f) || SecondTrumpTowardPartnersAce(Done, f)) return LaterStep::Next;
    PlanSuitFallback(Done, f);
    return LaterStep::Next;
}

} // namespace kestrix
