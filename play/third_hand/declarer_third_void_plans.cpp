// The declarer's third-hand card to the dummy's lead, the rest of the
// fourth stage: ruffs and discards when void in the suit led, the plans
// the lead rules left (safety play, winner memory), the opponents'
// takeout double, and the master trump with one or two trumps out.
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/second_trump_beats_opps.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_cross_void_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/winner_memo.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/third_hand/find_king_side_suit_to_plan.h"
#include "play/third_hand/find_lowest_trump_above_winner.h"
#include "play/third_hand/opps_tops_below_winner.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

namespace {

using namespace declthird;

// ---- Void in the suit led, the plans, the takeout double ----

bool RuffAgainstOpponentsWinner(bool& D, F& f)
{
    if (!SuitContract || !LowWinnerFoundF || Own(f.LedSuit, 1) != 0 || Own(f.Trump, 1) == 0) return false;
    if ((DummyWins(f) && PartnerWinsTrick()) || WinningCard.Suit == f.Trump) return false;
    ChooseRuffRules(D);
    return true;
}

bool SafetyPlayPlanned(bool& D, F& f)
{
    if (!LowWinnerFoundF || SafePlayPlan.Seat != CurSeat || Own(2) == 0 || SideDealtTopHonours(CurSuit, false))
        return false;
    if (!DummyWins(f) || WinningCard.Suit != SafePlayPlan.Suit || SafePlayPlan.Rounds <= 0) return false;
    if (Own(SafePlayPlan.Suit, SafePlayPlan.Rounds) <= W()) return false;
    SlotRecorded(D, 2);
    ClearPlannedPlay();
    return true;
}

bool MasterTrumpWithKingSuitToPlan(bool& D, F& f)
{
    if (!Prefs.Advanced || !IsTrumpSideLongSuit() || f.PlayedByMe < 5 || CurSuit != f.Trump || !SuitContract) return false;
    if (f.TrumpsCounted || SideTrumpLen < 8 || Defeats() || !OppTopTrumpJackPlus() || !HasMasterCard()) return false;
    if (!FindKingSideSuitToPlan()) return false;
    SlotSet(D, 1);
    return true;
}

bool JackOfTrumpsOverDummysTen(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !LowWinnerFoundF || !SuitContract || SideTrumpLen != 8) return false;
    if (!DummyWins(f) || W() != kTen || Played(t, 1) < kKing || Played(t, 2) == kQueen) return false;
    if (Dum(f, t, 1) == kQueen || Own(t, 2) != kJack) return false;
    if (!LhoShowedOutOfSuit() && Count() == 12 && Defeats()) return false;
    PlayLowInLedSuit(D);
    return true;
}

// The dummy's card holds after the second hand's discard: no card is
// chosen here and the last fallback alone plays it.
bool LeaveDummysWinnerToTheLastFallback(bool&, F& f)
{
    if (Prefs.Basic || !SuitContract || Defeats() || f.LedSuit == f.Trump || f.TrumpsCounted) return false;
    if (!DummyWins(f) || !PartnerWinsTrick() || Played(8) == 0 || LhoShowedOutOfSuit()) return false;
    const i32 second = CurrentTrick[2].Suit;
    if (second == f.Trump || second == f.LedSuit || Count() >= 13) return false;
    f.DeclarerStopF = true;
    return true;
}

bool DiscardUnderDummyOneHighTrumpOut(bool& D, F& f)
{
    if (!DummyWins(f) || Defeats() || !PartnerWinsTrick() || Own(1) != 0) return false;
    if (!OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool CrossRuffDiscardUnderDummy(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !DummyWins(f) || Dum(f, f.Trump, 1) < kTen || Own(1) != 0) return false;
    if (Defeats() || !PartnerWinsTrick() || OppsHoldTopTrump() || !OppsHoldTrumpCount(2)) return false;
    if (!FindCrossVoidSuits()) return false;
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() != 0) D = true;
    return true;
}

bool RuffWithTopTrumpOneTrickAway(bool& D, F& f)
{
    if (!SuitContract || Own(1) != 0 || !HoldsTopTrump(false) || !MakesContractWith(1)) return false;
    if (!(DummyWins(f) || WinningCard.Suit != f.Trump || Own(f.Trump, 1) > W())) return false;
    ChooseRuffRules(D);
    return true;
}

bool DiscardOnDummysWinner(bool& D, F& f)
{
    if (!SuitContract || !DummyWins(f) || Own(1) != 0) return false;
    if (Defeats() && !(CurrentTrick[1].Suit != f.Trump && LhoOutOfTrumps())) return false;
    if (!PartnerWinsTrick()) return false;
    if (Played(8) != 0 && !f.TrumpsCounted && !LhoOutOfTrumps() && HasTrumpsAndOneSideSuit(false) &&
        HasTrumpsAndOneSideSuit(true))
        return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool RuffWithSecondTrumpOnlyTrumpsLeft(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (CurSuit == t || f.TrumpsCounted || !HoldsOnlyTrumps(false) || !HasMasterIn(t) || SecondTrumpBeatsOpps())
        return false;
    const i32 o1 = Own(t, 1), o2 = Own(t, 2), d1 = Dum(f, t, 1);
    if (o2 == 0 || !OppOutOfSuitOf(t)) return false;
    if (!(o2 == o1 - 3 || (o2 == o1 - 4 && Played(t, 1) == kKing) ||
          (d1 != 0 && d1 == o1 - 3 && AreRanksEquivalentIn(d1, o2, t))))
        return false;
    if (13 - SideSuitLenOf(t) - PlayedCountOf(t) != BidSeatTrumpLen()) return false;
    CurSuit = t;
    CurCardIdx = 2;
    D = true;
    return true;
}

bool RuffWithFewSideTrumps(bool& D, F& f)
{
    if (!SuitContract || !DummyWins(f) || Own(1) != 0 || Own(f.Trump, 1) == 0 || SideSuitLenOf(f.Trump) > 7)
        return false;
    if (!OppsOutOfLedSuit() || !LhoShowedOutOfSuit() || f.TrumpsCounted || LhoShowedOutOfTrumps()) return false;
    ChooseRuffRules(D);
    return true;
}

bool DummysCardHolds(bool& D, F& f)
{
    if (!DummyWins(f) || !PartnerWinsTrick()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool KingSecondAfterTheJack(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || f.LedSuit == f.Trump || Own(2) != kKing || Own(3) == 0) return false;
    if (!DummyWins(f) || W() < kNine || WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != f.LedSuit) return false;
    if (RankAccountedFor(kQueen) || !IsRankPlayed(kJack)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AceAndSecondOverSecondHand(bool& D, F& f)
{
    if (!Prefs.Advanced || Own(1) != kAce || Own(2) < kEight || Own(2) <= CurrentTrick[2].Rank) return false;
    if (!Memo(CurSeat, f.LedSuit, false) || Played(4) < kNine) return false;
    SlotRecorded(D, 2);
    ClearWinnerMemo();
    return true;
}

bool TenaceOverRightHandTakeout(bool& D, F& f)
{
    if (!SuitContract || Own(2) == 0 || !TrumpsOtherThanFirstBid(f.Trump) || OppsOutOfLedSuit() || !HasMasterCard())
        return false;
    if (!OppMadeTakeoutDbl() || !OppFirstBidByRHO()) return false;
    if (!(Own(2) == Own(1) - 2 || (DummyWins(f) && W() == Own(1) - 2)) || RankAccountedFor(Own(1) - 1)) return false;
    SlotRecorded(D, 2);
    return true;
}

// ---- The master trump with one or two trumps out ----

bool Trumps(const F& f) { return CurSuit == f.Trump; }

bool PreempterOnTheLeftNineTrumps(bool& D, F& f)
{
    if (!Trumps(f) || !HasMasterCard() || RankAccountedFor(kQueen) || TrumpCount() != 12) return false;
    if (!OppFirstBidByLHO() || PreemptBidder != f.OppBid.By || SideTrumpLen != 9) return false;
    if (!(Own(2) == kJack || (W() == kJack && DummyWins(f)))) return false;
    SlotRecorded(D, 2);
    return true;
}

bool TrumpTenaceOverLeftTakeout(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !Trumps(f) || PartnerWinsTrick() || !HasMasterCard()) return false;
    if (!OppMadeTakeoutDbl() || !OppFirstBidByLHO() || Own(2) != Own(1) - 2 || Own(1) < kJack) return false;
    if (RankAccountedFor(Own(1) - 1)) return false;
    SlotRecorded(D, 2);
    return true;
}

// An opponent's card winning the trick of trumps, CurSeat's second trump
// over it and its top trump the master, only one top winner, one trump out.
bool OneTrumpOutOpponentWinning(const F& f)
{
    return !DummyWins(f) && Trumps(f) && Own(2) > W() && HasMasterCard() && !HasTwoTopWinners() && TrumpCount() == 12;
}

bool OneTrumpOutDummysTrumpMemo(bool& D, F& f)
{
    if (!OneTrumpOutOpponentWinning(f) || LhoShowedOutOfSuit() || Defeats() || !Memo(f.Partner, CurSuit, false))
        return false;
    SlotRecorded(D, 2);
    return true;
}

bool OneTrumpOutEarlySharedKingSuit(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || f.PlayedByMe >= 4 || !SuitContract) return false;
    if (!OneTrumpOutOpponentWinning(f) || LhoShowedOutOfSuit() || Defeats() || !FindSharedSuitNoMaster()) return false;
    const i32 c = ChosenSuit;
    if (Dealt(c, 1) != kKing || Dealt(c, 3) == 0 || Dum(f, c, 3) == 0 || Dum(f, c, 1) >= kJack) return false;
    if (Played(c, 1) != 0 || CombinedSuitLenOf(c) != 6 || !OppTopTrumpJackPlus()) return false;
    SlotRecorded(D, 2);
    return true;
}

bool OneTrumpOutFollow(bool& D, F& f)
{
    if (!OneTrumpOutOpponentWinning(f) || LhoShowedOutOfSuit() || Defeats()) return false;
    FollowCardRules(D);
    return true;
}

bool OneTrumpOutLhoOut(bool& D, F& f)
{
    if (!OneTrumpOutOpponentWinning(f) || !LhoShowedOutOfSuit()) return false;
    SlotRecorded(D, 2);
    return true;
}

bool SolidTrumpsTwoOutDummyWinning(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || !DummyWins(f) || Played(t, 6) == 0 || Played(t, 1) < kQueen) return false;
    if (Played(t, 2) <= Own(t, 3) || !SolidTrumps || Own(t, 3) <= CurrentTrick[2].Rank || !HasMasterCard()) return false;
    if (TrumpCount() != 11 || !HasTwoTopWinners() || !OppFirstBidByLHO() || LastTrick[4].Rank < kTen) return false;
    if (f.OppBid.Level < '2' || SideTrumpLen != 8) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool DummyWinningSuitDrawn(bool& D, F& f)
{
    if (!DummyWins(f) || !(NotrumpPlay() || f.TrumpsCounted || Trumps(f))) return false;
    const i32 n = TrumpCount();
    if (!(n == 12 || (n == 11 && HasTwoTopWinners()))) return false;
    if (PartnerEntryOutsideSuit(false) || !PartnerTopIsMasterInChosenSuit() || !OppsTopsBelowWinner()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TrumpFinessePlanned(bool& D, F& f)
{
    if (!Trumps(f) || !HasMasterCard() || TrumpCount() != 12 || FinesseSuit != f.Trump) return false;
    if (!Memo(CurSeat, f.Trump, true) || RhoOutOfTrumps()) return false;
    if (DummyWins(f) || Own(f.Trump, 2) == 0) PlayLowInLedSuit(D);
    else SlotRecorded(D, 2);
    return true;
}

bool EightTrumpsDummysTrumpPlan(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || DummyWins(f) || Own(2) != kKing || TrumpCount() != 11 || !HasTwoTopWinners()) return false;
    if (!Memo(CurSeat, CurSuit, true) || PlanHoldF || SideTrumpLen != 8) return false;
    if (Dealt(t, 6) == 0 || Dealt(t, 7) != 0) return false;
    if (LeadPlan.DeclSuit != t || LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark) return false;
    if (!Defeats() || !IsOneTopHonourOut(true, false) || Own(3) <= W() || !FindLowestTrumpAboveWinner()) return false;
    D = true;
    SetWinningCard();
    return true;
}

bool TenTrumpsKingJackThird(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || SideTrumpLen != 10 || Own(t, 2) != kKing || Own(t, 3) != kJack || Own(3) <= W()) return false;
    if (TrumpCount() != 11 || RankAccountedFor(kQueen) || Own(t, 7) == 0) return false;
    SlotSet(D, 3);
    return true;
}

bool DummysTrumpNotHoldingFreshLongSuit(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || CurrentTrick[2].Suit != t || !DummyWins(f) || PartnerWinsTrick() || !HasMasterCard())
        return false;
    const i32 n = TrumpCount();
    if (!((n == 12 && !Memo(f.Partner, t, false)) || (n == 11 && HasTwoTopWinners()))) return false;
    if (!FindFreshLongSuitNoMaster()) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 1) < kQueen || Own(c, 3) == 0 || Dum(f, c, 3) == 0) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool ElevenTrumpsSlamSingletonsCovered(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || SideTrumpLen != 11 || ContractLevelChar() != '6' || f.PlayedByMe >= 3 || !HasMasterCard()) return false;
    if (!IsOneTopHonourOut(true, false) || TrumpCount() != 12 || WinnerMemo.Suit != 0 || RankAccountedFor(kKing))
        return false;
    const i32 s = OtherSingletonSuit(false);
    if (s <= 0 || !(HasMasterIn(s) || PartnerHoldsMasterIn(s))) return false;
    if (!FindSideSingleton() || !(HasMasterIn(ChosenSuit) || PartnerHoldsMasterIn(ChosenSuit))) return false;
    if (!FindSecondTouchSuit()) return false;
    const bool trumpFound = CurSuit == t;
    CurSuit = t;
    if (trumpFound) return true;
    D = true;
    CurCardIdx = DummyWins(f) && W() >= kTen ? BidSeatTrumpLen() : 2;
    UpdateTrickWinner();
    return true;
}

bool EarlyThirdTrumpThreeBelow(bool& D, F& f)
{
    if (!Trumps(f) || ContractLevelChar() >= '6' || f.PlayedByMe >= 3 || !HasMasterCard() || !IsOneTopHonourOut(true, false))
        return false;
    if (WinnerMemo.Suit != CurSuit || !HasTwoTopWinners() || Own(3) != Own(2) - 3 || Own(3) <= W()) return false;
    SlotRecorded(D, 3);
    return true;
}

constexpr Rule kRules[] = {
    RuffAgainstOpponentsWinner,
    SafetyPlayPlanned,
    MasterTrumpWithKingSuitToPlan,
    JackOfTrumpsOverDummysTen,
    LeaveDummysWinnerToTheLastFallback,
    DiscardUnderDummyOneHighTrumpOut,
    CrossRuffDiscardUnderDummy,
    RuffWithTopTrumpOneTrickAway,
    DiscardOnDummysWinner,
    RuffWithSecondTrumpOnlyTrumpsLeft,
    RuffWithFewSideTrumps,
    DummysCardHolds,
    KingSecondAfterTheJack,
    AceAndSecondOverSecondHand,
    TenaceOverRightHandTakeout,
    PreempterOnTheLeftNineTrumps,
    TrumpTenaceOverLeftTakeout,
    OneTrumpOutDummysTrumpMemo,
    OneTrumpOutEarlySharedKingSuit,
    OneTrumpOutFollow,
    OneTrumpOutLhoOut,
    SolidTrumpsTwoOutDummyWinning,
    DummyWinningSuitDrawn,
    TrumpFinessePlanned,
    EightTrumpsDummysTrumpPlan,
    TenTrumpsKingJackThird,
    DummysTrumpNotHoldingFreshLongSuit,
    ElevenTrumpsSlamSingletonsCovered,
    EarlyThirdTrumpThreeBelow,
};

} // namespace

void DeclarerThirdFourthStageRest(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules)
        if (r(Decided, f)) return;
}

} // namespace kestrix
