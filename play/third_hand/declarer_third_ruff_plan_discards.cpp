// The declarer's third-hand card to the dummy's lead, the closing rules,
// first group: with both hands void in the suit and the dummy's card
// winning, the side singleton thrown for a ruffing plan; then, by plan
// state, the bidding and the cards out, a cheap winner, the second or
// third card, or a low discard.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

namespace {

using namespace decl_later;

bool RuffPlanDiscard(bool& D, F& f)
{
    if (!SuitContract || !DummyWins(f) || ContractLevelChar() > '5' || Own(f, 1) != 0 || Dum(f, 1) != 0) return false;
    if (LhoOutOfTrumps() || SolidTrumps || PlanSuits[0] != f.LedSuit || PartnerWinsTrick()) return false;
    if (LongFitSuit != f.Trump || f.PlayedByMe > 4 || !PlanActiveF || PlanHoldF) return false;
    if (FirstSideNotedSuit() != OpeningLd.Suit || OpeningLd.Rank != kTwo || LhoLetter() != OpeningLd.Leader) return false;
    if (!FindSideSingleton() || ChosenSuit == f.Trump) return false;
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() != 0) {
        D = true;  // a discard cannot win the trick
        PlanHoldF = true;
        PlanSuits[0] = f.Trump;
        RuffPlanSuit = f.Trump;
        RuffPlanF = true;
        PlanLeaderSeat = CurSeat;
    }
    return true;
}

bool EqualMarkedSuitDummysLast(bool& D, F& f)
{
    if (f.PlayedByMe < 3 || !NotrumpPlay()) return false;
    const i32 m = LongestMarkedSuit();
    if (m == 0 || !FindBetterMarkedSuit(m)) return false;
    CurSuit = f.LedSuit;
    if (f.LedSuit != ChosenSuit || Dum(f, 1) < kNine || Dum(f, 2) != 0 || Played(f, 2) < kNine) return false;
    if (Own(f, 2) < kNine || !LowWinnerFoundF || FindSuitToCash(f.LedSuit) < 1) return false;
    CurSuit = f.LedSuit;
    if (Defeats() || MakesContractWith(1)) return false;
    return Slot(D, 2);
}

bool SlamAceTenOfTrumps(bool& D, F& f)
{
    if (ContractLevelChar() != '6' || TrickMargin < 1 || !TrumpsLed(f) || SolidTrumps || Played(f.Trump, 2) < kQueen) return false;
    if (OppOutOfCurSuit() || !OppsHoldTrumpCount(2) || !LowWinnerFoundF || Own(f, 1) != kAce || Own(f, 2) != kTen)
        return false;
    if (Defeats() || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool ThreeLevelAceLedAtTrickTwo(bool& D, F& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '3' || f.PlayedByMe != 3) return false;
    const i32 L = DummyShape.LongSuit;
    if (L == 0 || L == f.LedSuit || Own(L, 1) == 0 || Own(L, 2) != 0 || Dum(f, L, 1) != kAce) return false;
    if (OpeningLd.Rank < kQueen || !PartnerLacksMasterOutside(L, false)) return false;
    const TCardRec& second = AllTricks.Tricks[2][1];
    if (second.Rank != kAce || second.Suit != f.LedSuit || Own(f, 1) != kQueen) return false;
    if (RankAccountedForInSuit(f.LedSuit, kKing) || CombinedSuitLenOf(f.LedSuit) < 8 || Dum(f, 4) != 0) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool LongSideSuitQueenSecond(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || ContractLevelChar() > '5' || f.PlayedByMe > 4) return false;
    if (DummyShape.LongSuit == 0 || DummyShape.LongSuit == f.LedSuit) return false;
    if (LongestSuit() != f.LedSuit || LongestSuit() == f.Trump || LongestSuitLen() < 6) return false;
    if (Played(f, 3) != 0 || Own(f, 2) != kQueen || SideDealtTopHonours(f.LedSuit, true)) return false;
    return Slot(D, 3);
}

bool KingNineAfterOvercall(bool& D, F& f)
{
    if (DummyWins(f) || f.LedSuit == f.Trump || SideTrumpLen < 10 || !OppFirstBidByLHO() || OppOvercaller() == ' ')
        return false;
    if (!Prefs.Advanced || ContractLevelChar() > '5' || !f.TrumpsCounted || Played(f, 4) != 0) return false;
    if (Dealt(f, 1) != kKing || Dealt(f, 2) != kNine || Dum(f, 1) != kJack || CombinedSuitLen() != 7) return false;
    if (Own(f, 2) <= W() || Dum(f, 3) == 0 || TrickMargin < 2 || f.OppBid.Level < '2') return false;
    if (!Out(kAce) || !Out(kQueen)) return false;
    return Slot(D, 2);
}

bool MasterWithLongFitElsewhere(bool& D, F& f)
{
    if (!f.TrumpsCounted || LongFitSuit < 1 || LongFitSuit == f.Trump || LongFitSuit == f.LedSuit) return false;
    if (!LowWinnerFoundF || !HasMasterCard() || ContractLevelChar() > '5' || HasTwoTopWinners() || Own(f, 2) <= W()) return false;
    if (DummyWins(f) || PartnerTopIsWinner(false) || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    if (HasMasterIn(LongFitSuit)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool NotrumpPlanOpeningSuitGone(bool& D, F& f)
{
    if (ContractLevelChar() > '5' || !NotrumpPlay() || PlanSuits[0] != f.LedSuit || !PlanActiveF) return false;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark) return false;
    if (Own(f, 2) < kQueen || Played(f, 3) != 0 || LongFitSuit != f.LedSuit || !PlanLeadF || !FindVoidSideSuit())
        return false;
    const i32 c = ChosenSuit;
    if (Dum(f, c, 1) != 0 || c != OpeningLd.Suit || Played(c, 11) == 0 || Played(c, 12) != 0) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool BalancedHandNoEnemyBidding(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe > 4 || f.OppBid.By != ' ' || DummyWins(f) || !LowWinnerFoundF) return false;
    if (ContractLevelChar() > '5' || !f.TrumpsCounted || PlanSuits[0] != 0 || Own(f, 3) < kNine) return false;
    if ((Dum(f, 1) != kTen && Dum(f, 1) != kNine) || HasThreeTopWinners() || HCP > 18 || SideFirstBidSuit() > 0)
        return false;
    if (IsNot4432() && IsNot4333()) return false;
    if (CombinedSuitLen() != 6 || !PartnerLacksMasterOutside(f.LedSuit, false) || Played(f, 3) != 0) return false;
    if (Dum(f, f.Trump, 1) == 0 || Own(f.Trump, 1) == 0) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool DiscardForRuffInDummy(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe > 4 || !DummyWins(f) || f.LedSuit == f.Trump || SideTrumpLen > 7) return false;
    if (!IsGameReached() || ContractLevelChar() > '5' || OppOutOfCurSuit() || !PartnerWinsTrick()) return false;
    if (PlanSuits[0] != f.LedSuit || !PlanActiveF || !FindSideSuitPartnerVoid()) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 2) == 0 || HasTwoTopWinnersInChosenSuit()) return false;
    // The card must be legal: a card of another suit only when CurSeat
    // holds none of the suit led.
    if (c != f.LedSuit && Own(f, 1) != 0) return false;
    CurSuit = c;
    CurCardIdx = BidSeatCurSuitLen();
    D = true;
    // Following suit, the low card may still beat the dummy's: record it
    // then so the last hand sees the trick as it stands.
    if (c == f.LedSuit) UpdateTrickWinner();
    return true;
}

bool KingJackDoubletonOpeningSuit(bool& D, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() != '3' || f.PlayedByMe > 2 || Dum(f, 1) != 0) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false) || !SideDealtTopHonours(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    if (TopCardScore > 8 || CombinedSuitLen() < 7 || !Out(kJack)) return false;
    const i32 o = OpeningLd.Suit;
    if (Own(o, 1) != kKing || Own(o, 2) != kJack || Own(o, 3) != 0 || Dum(f, o, 3) != 0 || Dum(f, o, 1) > kTen)
        return false;
    if (Played(o, 5) != 0 || Played(o, 1) > kTen) return false;
    CurSuit = f.LedSuit;
    if (!LowestCdAboveWinner()) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = ChosenCardIdx;
    D = true;
    // The card beats the one winning: record it so the last hand sees the
    // trick as it stands.
    UpdateTrickWinner();
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    RuffPlanDiscard,          EqualMarkedSuitDummysLast,  SlamAceTenOfTrumps,         ThreeLevelAceLedAtTrickTwo,
    LongSideSuitQueenSecond,  KingNineAfterOvercall,      MasterWithLongFitElsewhere, NotrumpPlanOpeningSuitGone,
    BalancedHandNoEnemyBidding, DiscardForRuffInDummy,    KingJackDoubletonOpeningSuit,
};

} // namespace

bool DeclarerThirdClosingRulesFirst(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
