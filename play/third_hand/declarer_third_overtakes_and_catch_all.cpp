// The declarer's third-hand card to the dummy's lead, the closing rules,
// last group: the declarer's long suits, trump leads, overtaking the
// dummy's winning card, and the catch-all that hands the card to the
// general following rules.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"
#include "play/third_hand/longest_suit_top_second_best.h"

namespace kestrix {

namespace {

using namespace decl_later;

bool NoTrumpsLeftJackSecond(bool& D, F& f)
{
    if (!SuitContract || !f.TrumpsCounted || f.LedSuit == f.Trump || f.PlayedByMe > 5 || !Prefs.Advanced) return false;
    if (SideTrumpLen != 8 || !IsGameReached() || ContractLevelChar() > '5' || PlanSuits[0] != 0 || !LowWinnerFoundF) return false;
    if (Dealt(f, 2) != kJack || Dealt(f, 3) == 0 || Dum(f, 2) == 0 || Dum(f, 1) > kTen || Played(f, 1) > kTen) return false;
    if (CombinedSuitLen() != 6 || !PartnerLacksMasterOutside(f.LedSuit, false) || FindSuitToCash(f.LedSuit) < 1)
        return false;
    if (Dum(f, f.Trump, 1) != 0 || Own(f.Trump, 1) != 0 || FindSideSuitPartnerVoid() || FindVoidSideSuit()) return false;
    if (TrickMargin != 0) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool FinesseSuitDoubletonAtRisk(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe < 6 || f.LedSuit == f.Trump || !LowWinnerFoundF || !HasMasterCard()) return false;
    if (Own(f, 2) < kJack || Own(f, 3) != 0 || FinesseSuit != f.LedSuit || TrickMargin < 2 || !Defeats()) return false;
    if (!EitherHandTrumpsAndOneSideSuit()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool LongKingJackAtTrickTwo(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe != 1 || f.LedSuit == f.Trump || !LowWinnerFoundF) return false;
    if (Own(f, 1) != kKing || Own(f, 2) != kJack || Own(f, 5) == 0 || Own(f, 2) <= W()) return false;
    if (CurrentTrick[2].Suit != CurrentTrick[1].Suit || SideTrumpLen != 9 || ContractLevelChar() > '5') return false;
    if (Own(f.Trump, 1) < kKing || Dum(f, f.Trump, 1) < kKing || SideTrumpHonourCount() != 4) return false;
    if (RankAccountedForInSuit(f.Trump, kQueen) || Dum(f, 1) != 0) return false;
    if (!PartnerLacksMasterOutside(LeadCard.Suit, false)) return false;
    CurSuit = f.LedSuit;
    Slot(D, 2);
    PlanHoldF = false;
    PlanSuits[0] = f.LedSuit;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

bool ThreeNotrumpAceJackStartedFinesse(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 2 || !LowWinnerFoundF || Own(f, 1) != kAce || Own(f, 2) != kJack) return false;
    if (W() >= Own(f, 2) || Dum(f, 2) == 0 || Dum(f, 1) > kNine || ContractLevelChar() != '3' || FinesseSuit != f.LedSuit) return false;
    if (!Out(kQueen) || !Out(kKing) || !PartnerLacksMasterOutside(LeadCard.Suit, false)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool TrumpLeadDummyThirdLastTrick(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() > '5' || !LowWinnerFoundF || SideTrumpLen < 8 || SolidTrumps || !TrumpsLed(f)) return false;
    if (f.TrumpsCounted || !DummyWins(f) || WinningCard.Suit != f.Trump || LeadCard.Suit != f.Trump) return false;
    if (f.PlayedByMe < 1 || f.PlayedByMe > 13) return false;
    const auto& last = AllTricks.Tricks[f.PlayedByMe];
    if (last[3].Seat != f.Partner) return false;
    if (!(LhoShowedOutOfSuit() || (last[2].Suit == f.Trump && last[2].Rank >= kQueen))) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool SlamTrumpLeadAfterWeakTwo(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() != '6' || !LowWinnerFoundF || f.TrumpsCounted || !TrumpsLed(f)) return false;
    if (SideTrumpLen != 9 || SolidTrumps || DummyWins(f) || TrickMargin < 1 || Played(f, 3) != 0) return false;
    if (Dum(f, 1) < kKing || Own(f, 1) < kKing || Own(f, 2) != kJack || !Out(kQueen)) return false;
    if (f.OppBid.Level != '2' || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || f.OppBid.By != RhoLetter())
        return false;
    return Slot(D, 2);
}

bool OvertakeShorterDummy(bool& D, F& f)
{
    if (!NTOrCounted(f) || !LowWinnerFoundF || !HasMasterCard() || !HasTwoTopWinners()) return false;
    if (Dum(f, BidSeatCurSuitLen()) != 0 || !DummyWins(f)) return false;
    const i32 r = Own(f, 2);
    if (!IsRankAt(false, 2, r - 1) || !AreRanksEquivalent(r - 1, CurrentTrick[1].Rank)) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool TwoSuitedHandsLate(bool& D, F& f)
{
    if (f.PlayedByMe < 8 || !NoRuffRisk(f) || DummyWins(f)) return false;
    if (!PartnerHoldsTwoSuits(f.HeldSuitA, f.HeldSuitB)) return false;
    // The second search overwrites the pair with CurSeat's own two suits.
    if (!FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB)) return false;
    const i32 a = f.HeldSuitA, b = f.HeldSuitB;
    if (!PartnerLacksMasterOutside(a, false) || !PartnerLacksMasterOutside(b, false)) return false;
    if (!((f.LedSuit == a && Dum(f, b, 1) != 0) || (f.LedSuit == b && Dum(f, a, 1) != 0))) return false;
    CurSuit = f.LedSuit;
    if (!MakesContractWith(1) || HasMasterIn(a) || HasMasterIn(b) || LongestSuitOfHand() != f.LedSuit) return false;
    CurSuit = f.LedSuit;
    if (Own(f, 2) < kTen || Own(f, 3) == 0 || LhoShowedOutOfSuit()) return false;
    if (PlayedCount(false) + SideSuitLen() > 10 || !LongestSuitTopSecondBest()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool TrumpFinesseUnderWay(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() > '5' || HasMasterCard() || f.TrumpsCounted || !DummyWins(f) || !LowWinnerFoundF)
        return false;
    if (Own(f, 2) < kNine || LongGoodSuit == 0 || Played(LongGoodSuit, 1) < kKing || FinesseSuit != f.Trump) return false;
    return Slot(D, 2);
}

bool PartScoreQueenInSixCardFit(bool& D, F& f)
{
    if (!SuitContract || !f.TrumpsCounted || f.LedSuit == f.Trump || f.PlayedByMe > 5 || Own(f, 1) < kQueen) return false;
    if (Played(f, 3) != 0 || !Prefs.Advanced || SideTrumpLen < 9 || IsGameReached() || PlanSuits[0] != 0) return false;
    if (!LowWinnerFoundF || Dealt(f, 2) < kEight || Dealt(f, 3) == 0 || Dum(f, 2) == 0 || Dum(f, 1) > kTen) return false;
    if (Played(f, 1) > kTen || CombinedSuitLen() != 6 || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    if (FindSuitToCash(f.LedSuit) < 1 || FindSideSuitPartnerVoid() || TrickMargin < 2) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool OvertakeDummysEqualCard(bool& D, F& f)
{
    if (!DummyWins(f)) return false;
    // With every trump counted in a suit contract the show-out is not asked.
    const bool skipShowOut = SuitContract && f.TrumpsCounted;
    if (!skipShowOut && LhoShowedOutOfSuit()) return false;
    CurSuit = f.LedSuit;
    if (!AreRanksEquivalent(Own(f, 1), W())) return false;
    return Cheapest(D);
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    NoTrumpsLeftJackSecond,       FinesseSuitDoubletonAtRisk, LongKingJackAtTrickTwo,
    ThreeNotrumpAceJackStartedFinesse, TrumpLeadDummyThirdLastTrick, SlamTrumpLeadAfterWeakTwo,
    OvertakeShorterDummy,         TwoSuitedHandsLate,         TrumpFinesseUnderWay,
    PartScoreQueenInSixCardFit,   OvertakeDummysEqualCard,
};

} // namespace

void DeclarerThirdClosingRulesLast(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return;
    }
    // Nothing above fitted: the pending lead plan is dropped and the general
    // following rules choose.
    CurSuit = f.LedSuit;
    PlanLeadF = false;
    FollowCardRules(Decided);
}

} // namespace kestrix
