// Dummy's third hand after the declarer's lead: the master with a gap below
// it up to the slams, dummy's running suit under the declarer's winner, and
// the finesse positions of notrump long suits.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/third_hand_positions.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_fourth.h"
#include "play/following/entries.h"
#include "play/predicates/winner_memo.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;

bool Cheapest(bool& Done, const F& f)
{
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool Follow(bool& Done, const F& f)
{
    CurSuit = f.LedSuit;
    FollowCardRules(Done);
    return true;
}

bool DeclShort(const F& f) { return !HoldsAtLeast(f.Partner, f.LedSuit, 2); }

bool DummyHolds(const F& f, i32 n) { return HoldsAtLeast(CurSeat, f.LedSuit, n); }

bool SecondBelowTopBy(const F& f, i32 gap) { return f.Led(2) != 0 && f.Led(2) == f.Led(1) - gap; }

bool DeclTrumpsCoverLedSuit(const F& f) { return f.Trump != 0 && f.Decl(f.Trump, BidSeatCurSuitLen()) != 0; }

bool CheapestWithMasterTwoAbove(bool& Done, const F& f)
{
    const i32 w = WinningCard.Rank;
    if (!LowWinnerFoundF || !f.DeclWinning() || F::Played(f.LedSuit, 8) != 0 || !DeclShort(f) || !DummyHolds(f, 2))
        return false;
    if (!HasMasterCard() || HasTwoTopWinners() || !SuitContract || !f.TrumpsCounted || FinesseSuit != 0) return false;
    if (TrickMargin <= 0 || f.Led(1) != w + 2 || RankAccountedFor(w + 1) || CurrentTrick[2].Suit != f.LedSuit)
        return false;
    if (!OppFirstBidByRHO() || OppsDefeatWith(1, false)) return false;
    return Cheapest(Done, f);
}

bool SlamSecondCardWithGapOut(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (ContractLevel() < 6 || !LowWinnerFoundF || TrickMargin <= 0 || !DeclShort(f) || !DummyHolds(f, 2)) return false;
    if (!HasMasterCard() || !SecondBelowTopBy(f, 2) || RankAccountedFor(f.Led(1) - 1) || !SuitContract) return false;
    if (!f.TrumpsCounted || FinesseSuit != 0) return false;
    const bool declVoid = f.Decl(f.LedSuit, 1) == 0;
    const bool lowTrumps =
        PartnerLacksMasterOutside(f.LedSuit, false) && (!f.HoldsTrump() || f.Decl(t, 1) <= f.Own(t, BidSeatTrumpLen()));
    if (PartnerWinsTrick() && !declVoid && !lowTrumps) return false;
    if (declVoid && f.Decl(t, 1) != 0 && PartnerTrumpCount() >= BidSeatCurSuitLen()) return false;
    if (ContractLevel() == 6) {
        i32 a = 0, b = 0;
        const i32 only = FindTwoSuitsHeld(a, b) ? PartnerOnlySuit() : 0;
        if (only > 0 && !PartnerHoldsMasterIn(only) && HasMasterIn(a) && HasMasterIn(b)) return false;
    }
    return DecideAsWinner(Done, 2);
}

// A small slam with ten trumps, dummy void in a suit the right-hand
// opponent bid and the declarer out of it too, the declarer's single card
// led toward dummy's master and jack.
bool SlamTenTrumpsOverRhosSuit(const F& f)
{
    if (ContractLevel() != 6 || !SuitContract || SideTrumpLen != 10 || !f.TrumpsCounted || !LowWinnerFoundF) return false;
    if (!FindVoidSideSuit() || f.Decl(ChosenSuit, 1) != 0) return false;
    if (!HoldsExactly(f.Partner, f.LedSuit, 1) || f.Led(2) != kJack) return false;
    return true;
}

bool SlamPlanHolds(const F& f)
{
    return HasMasterCard() && !HasTwoTopWinners() && !PartnerWinsTrick() && PartnerLacksMasterOutside(f.LedSuit, false) &&
           LeadPlan.DeclSuit == f.LedSuit && LeadPlan.DeclSeat == f.Partner;
}

bool SlamThirdCardForDeclarersEntry(bool& Done, const F& f)
{
    if (!SlamTenTrumpsOverRhosSuit(f)) return false;
    const i32 v = ChosenSuit;
    if (!DummyHolds(f, 3) || F::Played(f.LedSuit, 6) == 0 || !SlamPlanHolds(f)) return false;
    if (!OppFirstBidByRHO() || LevelOf(f.OppsFirstBid) < 2 || OppFirstBidSuit() != v) return false;
    if (!PartnerSideSuitEntry()) return false;
    const i32 e = ChosenSuit;
    if (f.Decl(e, 1) < kKing || f.Own(e, 1) < kKing || RankAccountedForInSuit(e, kQueen) || SideSuitLenOf(e) != 6)
        return false;
    return DecideAndUpdate(Done, 3);
}

bool SlamSecondCardUnderPlan(bool& Done, const F& f)
{
    if (!SlamTenTrumpsOverRhosSuit(f) || !SlamPlanHolds(f)) return false;
    return DecideAndUpdate(Done, 2);
}

bool FiveLevelSecondCardForEntry(bool& Done, const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !LowWinnerFoundF || !HoldsExactly(f.Partner, f.LedSuit, 1)) return false;
    if (!DummyHolds(f, 2) || !HasMasterCard() || FinesseSuit != 0 || !SecondBelowTopBy(f, 2)) return false;
    if (RankAccountedFor(f.Led(1) - 1) || !DeclTrumpsCoverLedSuit(f) || PartnerWinsTrick()) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false) || f.HoldsTrump() || ContractLevel() != 5) return false;
    if (WinnerMemo.Suit != 0 || F::Played(f.LedSuit, 7) != 0) return false;
    if (!FindLongSuitSideAKNoQ() || ChosenSuit != f.LedSuit || !OppsDefeatWith(2, false)) return false;
    if (FindSideSuitToCash(f.LedSuit) != 0 || LhoOutOfSuitOf(f.LedSuit)) return false;
    return DecideAndUpdate(Done, 2);
}

bool FollowWhenDeclarersCardMayNotHold(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !DeclShort(f) || !DummyHolds(f, 2) || !HasMasterCard() || HasTwoTopWinners()) return false;
    if (!SuitContract || !f.TrumpsCounted || !DeclTrumpsCoverLedSuit(f)) return false;
    if (FinesseSuit == f.LedSuit && SecondBelowTopBy(f, 2)) return false;
    if (PartnerWinsTrick()) return false;
    if (ContractLevel() >= 6) {
        const bool memoRun = WinnerMemo.Seat == f.Partner && WinnerMemo.Suit == f.LedSuit && !WinnerMemo.Flag &&
                             f.DeclWinning() && CurrentTrick[1].Rank >= kJack && F::Played(f.LedSuit, 7) == 0 &&
                             FindLongSuitSideAKNoQ() && ChosenSuit != f.LedSuit;
        if (memoRun) return false;
        if (ContractLevel() == 6 && SureTricksShortOfContract()) return false;
    }
    return Follow(Done, f);
}

// The declarer's two-suit position for the running suit: the suit led is
// one of dummy's two suits and dummy's other suit runs from the top.
bool OtherSuitRuns(const F& f)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    auto runs = [&](i32 s) { return HasMasterIn(s) && HoldsAtLeast(CurSeat, s, 3) && AreRanksEquivalentIn(f.Own(s, 1), f.Own(s, 3), s); };
    if (!HasTwoTopWinners() && f.LedSuit == a && runs(b)) return true;
    return f.LedSuit == b && runs(a);
}

// The declarer can ruff the suit led while its card may be beaten.
bool DeclarerRuffsWhileOpen(const F& f)
{
    return SuitContract && f.LedSuit != f.Trump && f.TrumpsCounted && f.Decl(f.LedSuit, 1) == 0 &&
           f.Decl(f.Trump, 1) != 0 && !LhoShowedOutOfSuit() && !PartnerWinsTrick() && HasMasterCard() &&
           !HasTwoTopWinners();
}

// After the cheapest winner has been chosen: the cases that play another
// card of dummy's running suit instead.
void RunningSuitCard(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    const bool ntOrOut = NotrumpOrTrumpsCounted(f);
    if (!SuitContract && F::Played(led, 8) != 0 && f.Beats(f.Led(2)) && f.Decl(led, 1) == 0 && DummyHolds(f, 3) &&
        F::SeenOf(led) >= 12) {
        DecideAsWinner(Done, 2);
        return;
    }
    if (ntOrOut && BidSeatCurSuitLen() > 0 && HeldCount(f.Partner, led) < HeldCount(CurSeat, led) &&
        FindSuitToCash(led) == 0 && FindPartnerEntry(false) && OppsOutOfLedSuit()) {
        Follow(Done, f);
        return;
    }
    if (SuitContract && led == f.Trump && !f.TrumpsCounted && f.Decl(led, 1) >= kKing && f.Led(1) >= kKing &&
        CurrentTrick[2].Suit != f.Trump && !RankAccountedFor(kQueen)) {
        Follow(Done, f);
        return;
    }
    if ((ntOrOut || led == f.Trump) && HasMasterCard() && F::SeenOf(led) == 12 && CurrentTrick[2].Suit != led &&
        !PartnerWinsTrick()) {
        Follow(Done, f);
        return;
    }
    if (ntOrOut && f.Led(1) != 0 &&
        (HasMasterCard() || (PartnerTopIsWinner(false) && AreRanksEquivalent(f.Decl(led, 1), f.Led(1)))) &&
        OtherSuitRuns(f)) {
        Follow(Done, f);
        return;
    }
    if (ntOrOut && f.Led(1) != 0 && HasMasterCard() && HasTwoTopWinners() && FindSuitToCash(led) == 0) {
        Follow(Done, f);
        return;
    }
    if (DeclarerRuffsWhileOpen(f)) {
        Follow(Done, f);
        return;
    }
    if (ntOrOut && DummyHolds(f, 2) && HasMasterCard() && OppsOutOfLedSuit() && FindSuitToCash(led) == 0) {
        Follow(Done, f);
        return;
    }
    Cheapest(Done, f);
}

bool RunSuitUnderDeclarersWinner(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (!LowWinnerFoundF || !f.DeclWinning() || !(NotrumpOrTrumpsCounted(f) || led == f.Trump)) return false;
    const bool memo = WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == led && !WinnerMemo.Flag;
    if (!LhoShowedOutOfSuit() && !memo) return false;
    if (f.Decl(led, 1) == 0 && HasMasterCard() && DummyHolds(f, 3) && HasThreeTopWinners() &&
        led == DummyShape.LongSuit && !HasEntrySuitOutside(false))
        return false;
    if (DeclShort(f) && HasMasterCard() && SuitContract && f.TrumpsCounted && !DeclTrumpsCoverLedSuit(f)) return false;
    Cheapest(Done, f);
    RunningSuitCard(Done, f);
    if (WinnerMemo.Suit == led) ClearWinnerMemo();
    return true;
}

bool CheapestInDealtJackSixCardSuit(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (!LowWinnerFoundF || SuitContract || F::Dealt(led, 6) == 0 || F::Dealt(led, 2) != kJack) return false;
    if (F::Played(led, 1) < kKing || F::Played(led, 5) == 0 || F::Played(led, 6) != 0) return false;
    if (!f.OppWinning() || WinningCard.Rank < kNine || RankAccountedFor(kQueen) || RankAccountedFor(kTen)) return false;
    if (!LhoShowedOutOfSuit() || !HasMasterCard() || PartnerWinsTrick() || FindSuitToCash(led) != 0) return false;
    return Cheapest(Done, f);
}

bool LowestBeaterWithLhoOut(bool& Done, const F&)
{
    if (!LowWinnerFoundF || !LhoShowedOutOfSuit() || PartnerWinsTrick() || !FindLowestCdBeatingWinner(false))
        return false;
    return DecideAsWinner(Done, ChosenCardIdx);
}

bool ThirdFromAceQueenTen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || !(f.DeclWinning() || f.Beats(f.Led(3)))) return false;
    if (AnyNTSlamSuitMarked() || !f.OppWinning() || TrickMargin <= 0 || !LowWinnerFoundF || !AQTenFinesseKingOut())
        return false;
    return DecideAsWinner(Done, 3);
}

bool SlamThirdFromSplitHonours(bool& Done, const F& f)
{
    if (!DummyHolds(f, 2) || !f.TrumpsCounted || !Prefs.Advanced || AnyNTSlamSuitMarked()) return false;
    if (!f.Beats(f.Led(3)) || TrickMargin <= 0 || !LowWinnerFoundF || ContractLevel() != 6) return false;
    if (HasTwoTopWinners() && CombinedSuitLen() >= 8 && SideDealtTopHonours(f.LedSuit, false) &&
        HoldsAtLeast(f.Partner, f.Trump, 2) && !HoldsAtLeast(f.Partner, f.LedSuit, 3))
        return false;
    if (!SplitHonoursOverNinePosition()) return false;
    return DecideAsWinner(Done, 3);
}

bool SecondCardWhileDeclarerRunsFit(bool& Done, const F& f)
{
    const i32 fit = LongFitSuit;
    if (!LowWinnerFoundF || !HoldsOnlyOneSuit() || !(SuitContract || f.TrumpsCounted)) return false;
    if (!IsSuit(fit) || PartnerOnlySuit() != fit || OppOutOfSuitOf(fit) || HasMasterIn(fit)) return false;
    if (FindPartnerEntry(false) || f.Led(2) < kJack || !MakesContractWith(1) || OppFirstBidByRHO()) return false;
    return DecideAndUpdate(Done, 2);
}

} // namespace

bool DummyThirdRunningRules(bool& Done, const DummyThirdFacts& f)
{
    return CheapestWithMasterTwoAbove(Done, f) || SlamSecondCardWithGapOut(Done, f) ||
           SlamThirdCardForDeclarersEntry(Done, f) || SlamSecondCardUnderPlan(Done, f) ||
           FiveLevelSecondCardForEntry(Done, f) || FollowWhenDeclarersCardMayNotHold(Done, f) ||
           RunSuitUnderDeclarersWinner(Done, f) || CheapestInDealtJackSixCardSuit(Done, f) ||
           LowestBeaterWithLhoOut(Done, f) || ThirdFromAceQueenTen(Done, f) || SlamThirdFromSplitHonours(Done, f) ||
           SecondCardWhileDeclarerRunsFit(Done, f);
}

} // namespace kestrix
