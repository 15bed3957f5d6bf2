// The ruffing section of the ruff-or-discard rules: a seat void in the suit
// led, let in because an opponent is winning or partner's card may not
// hold, chooses between a discard, a low ruff, a ruff with its top trump to
// keep control or beat an over-ruff, and a few planned ruffs that note the
// plan. What it leaves goes on to the lowest-trump ruff.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/discards/discard_choice.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

struct Ruffing {
    bool Defending = false;
    bool TAA = false;
    i32 Partner = 0, Dummy = 0, N = 0, T = 0, Led = 0;

    bool TrumpsLed() const { return Led == T; }
    bool Declaring() const { return !Defending; }
    bool IsDummy() const { return CurSeat == Dummy; }
    i32 LowTrump() const { return OwnRank(T, LowestSlotOf(CurSeat, T)); }
    i32 PlayedTrumps() const { return PlayedCountOf(T); }
    bool HoldsTrumps() const { return OwnRank(T, 1) != 0; }
    bool PartnerHoldsTrumps() const { return RankOf(Partner, T, 1) != 0; }
    bool Pos(i32 a, i32 b = 0) const { return TrickPos == a || TrickPos == b; }
    bool OppOutOfLed() const { return OppOutOfSuitOf(Led); }
};

Ruffing R;

// ---- Ways of ending ----

bool RuffByChoice(bool& Done)
{
    CurSuit = R.T;
    // The ruff is the trump the chooser's scan leaves in the card cursor (its
    // lowest). Where it chooses without scanning (a defender with the trump
    // ace over a dummy's single trump) the cursor would hold a stale slot,
    // so the chooser's own choice, the top trump, is played.
    CurCardIdx = 0;
    if (ChooseLowOrTopCd() == 0) return false;
    if (CurCardIdx == 0) CurCardIdx = ChosenCardIdx;
    if (RankOf(CurSeat, R.T, CurCardIdx) == 0) return false;
    Done = true;
    MarkRuffedLedSuit();
    UpdateTrickWinner();
    return true;
}

// A seat without a trump has no top ruff: the step does not fire (some
// steps test only the side's trumps, which would name an empty slot).
bool TopRuff(bool& Done, bool mark)
{
    if (!R.HoldsTrumps()) return false;
    CurSuit = R.T;
    PlayTopCardDone(Done);
    if (mark) MarkRuffedLedSuit();
    return true;
}

bool TakeTheDiscard(bool& Done)
{
    if (!ChooseDiscard()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    Done = true;
    return true;
}

bool LowRuff(bool& Done)
{
    CurSuit = R.T;
    CurCardIdx = ChooseLowestCard(true);
    CurSuit = R.T;
    if (CurCardIdx == 0) return false;
    SetWinningCard();
    Done = true;
    return true;
}

// ---- A ruff that cannot win, and forced or safe ruffs ----

bool DiscardUnderTrumpWinner(bool& Done)
{
    CurSuit = R.T;
    if (R.TrumpsLed() || WinningCard.Suit != R.T || PartnerWinningIn(R) || OwnRank(R.T, 1) >= WinningCard.Rank) return false;
    if (!SuitContract) return false;
    return TakeTheDiscard(Done);
}

bool OnlyTrumpsSecondHand(bool& Done)
{
    if (R.Pos(2) && !R.TAA && HoldsOnlyTrumps(false) && LhoOutOfTrumps()) return RuffByChoice(Done);
    return false;
}

bool RuffThirdWithLhoOut(bool& Done)
{
    if (R.Pos(3) && !R.TAA && !PartnerWinningIn(R) && LhoOutOfTrumps() &&
        (R.TrumpsLed() || (WinningCard.Suit == R.T && R.LowTrump() > WinningCard.Rank)))
        return RuffByChoice(Done);
    return false;
}

bool RuffWithKingSecond(bool& Done)
{
    if (R.Pos(2, 3) && !R.TAA && !R.PartnerHoldsTrumps() && R.PlayedTrumps() < 6 && PlayedCountOf(R.Led) < 7 &&
        !R.OppOutOfLed() && !IsTrumpSideLongSuit() && OppsDefeatWith(1, false) && OwnRank(R.T, 2) == kKing)
        return RuffByChoice(Done);
    return false;
}

// ---- The declaring side's top-trump ruffs with a plan ----

bool FourLevelPlannedTopRuff(bool& Done)
{
    const i32 led = R.Led;
    if (!(Prefs.Advanced && ContractLevelLetter() == '4' && R.Pos(4) && !PartnerWinningIn(R) && WinningCard.Suit != R.T &&
          R.Declaring() && !RuffPlanF && !R.TAA && PlayedCountOf(R.Led) < 4 && CombinedSuitLenOf(led) < 5 &&
          !R.OppOutOfLed() && OwnRank(R.T, 2) == kKing && SideTrumpHonourCount() == 5 &&
          RankOf(R.Partner, R.T, 2) >= kNine && RankOf(R.Partner, R.T, 3) <= kEight &&
          HoldsExactly(R.Partner, led, 3) && RankOf(R.Partner, led, 1) >= kJack && RankOf(R.Partner, led, 3) == kNine &&
          PlayedRankOf(led, 1) >= kQueen && !PartnerLacksMasterOutside(led, false) && SideTrumpLen == 10 &&
          FindLongSuitOneTopWinner() && LowLdInAceSmallSuit()))
        return false;
    if (!TopRuff(Done, false)) return false;
    PlanSuits[0] = led;
    PlanActiveF = true;
    return true;
}

bool ShortSuitBaseConditions()
{
    return !PartnerWinningIn(R) && WinningCard.Suit != R.T && R.Declaring() && !RuffPlanF && R.Pos(3, 4) && !R.TAA &&
           PlayedCountOf(R.Led) < 8 && CombinedSuitLenOf(R.Led) < 6 && !R.OppOutOfLed();
}

bool TopRuffBesideTouchingSuit(bool& Done)
{
    if (!(ShortSuitBaseConditions() && SideTrumpHonourCount() == 5 && CountTopHonours() == 3 &&
          CountSideNinesUp(R.T) == 6 && RankOf(R.Partner, R.T, 2) >= kEight && RankOf(R.Partner, R.T, 1) >= kQueen &&
          R.LowTrump() < RankOf(R.Partner, R.T, 2) && FindSecondTouchSuit()))
        return false;
    CurSuit = R.T;
    MarkRuffedLedSuit();
    return TopRuff(Done, false);
}

bool RuffShortSuit(bool& Done)
{
    if (ShortSuitBaseConditions()) return RuffByChoice(Done);
    return false;
}

bool TopRuffPartnerWithoutTrumps(bool& Done)
{
    if (!(R.Declaring() && R.Pos(2, 3) && !R.TAA && !R.PartnerHoldsTrumps() && !IsTrumpSideLongSuit() &&
          OppsDefeatWith(1, false)))
        return false;
    const i32 led = R.Led;
    if (!(R.Pos(3) || PlayedCountOf(R.Led) >= 10 || ContractLevelLetter() >= '4' || CombinedSuitLenOf(led) >= 8 || R.OppOutOfLed()))
        return false;
    CurSuit = R.T;
    if (!HasMasterCard()) return false;
    return TopRuff(Done, false);
}

// ---- Over partner's card ----

bool RuffOverPartnerToDraw(bool& Done)
{
    if (!(PartnerWinningIn(R) && OwnRank(R.T, 1) >= kQueen && !RuffPlanF && OwnRank(R.T, 2) != 0 && R.Pos(3) &&
          R.Declaring() && !R.TAA && !PartnerWinsTrick() && SolidTrumps))
        return false;
    CurSuit = R.T;
    if (!SideTrumpsDrawOppTrumps() || R.TrumpsLed() || !LhoOutOfSuitOf(R.Led) || LhoOutOfTrumps()) return false;
    return RuffByChoice(Done);
}

bool DummyTopRuffForDeclarersPlan(bool& Done)
{
    if (!(R.Declaring() && R.Pos(3) && Prefs.Advanced && R.IsDummy() && !PlanHoldF && !R.TAA && ContractLevelLetter() < '6' &&
          SideTrumpLen == 8))
        return false;
    const i32 t = R.T;
    const bool dealt = BidHand[t][5].Rank == 0 && BidHand[t][2].Rank == kKing && BidHand[t][3].Rank < kQueen;
    if (!dealt || RankOf(R.Partner, R.T, 3) != kNine || R.PlayedTrumps() >= 6 || SideTrumpHonourCount() != 4) return false;
    if (PlanSuits[0] != LeadPlan.DeclSuit || LeadPlan.DeclSeat != R.Partner || !LeadPlan.DeclMark) return false;
    if (FindSuitToCash(t) != 0 || PartnerLacksMasterOutside(t, false)) return false;
    if (!FindVoidSideSuit() || ChosenSuit != R.Led) return false;
    return TopRuff(Done, true);
}

bool PartnerWinningCanDraw()
{
    if (!(Prefs.Advanced && !OppsDefeatWith(1, false) && PartnerWinningIn(R) && !RuffPlanF && R.HoldsTrumps() &&
          R.Pos(2, 3) && R.Declaring() && !R.TAA))
        return false;
    return true;
}

bool RuffOverPartnersLoser(bool& Done)
{
    if (!PartnerWinningCanDraw() || PartnerWinsTrick()) return false;
    CurSuit = R.T;
    if (!SideTrumpsDrawOppTrumps()) return false;
    return RuffByChoice(Done);
}

bool DiscardUnderPartnersWinner(bool& Done)
{
    if (!PartnerWinningCanDraw() || !PartnerWinsTrick()) return false;
    CurSuit = R.T;
    if (!SideTrumpsDrawOppTrumps() || !DiscardAndPlay(Done)) return false;
    UpdateTrickWinner();
    return true;
}

// ---- Ruffing high with the side's top trumps ----

bool TopRuffWithSideTopHonours(bool& Done)
{
    const i32 led = R.Led;
    if (!(Prefs.Advanced && !RuffPlanF && SideDealtTopHonours(R.T, false) && R.HoldsTrumps() && R.Pos(2, 3) &&
          R.Declaring() && !R.TAA && !R.TrumpsLed() && HoldsAtLeast(R.Partner, led, 1) && PlayedCountOf(R.Led) >= 10 &&
          WinningCard.Suit != R.T && (RankOf(R.Partner, R.T, 1) == kAce || OwnRank(R.T, 1) == kAce)))
        return false;
    const i32 ws = WinningCard.Suit;
    const bool holdUp = ContractLevelLetter() < '6' && PlayedCountOf(R.Led) < 11 && !LhoOutOfSuitOf(led) && R.N < 4 &&
                        OpeningLd.Suit == led && OpeningLd.Seat == WinningCard.Seat && SideTrumpLen <= 8 &&
                        CombinedSuitLenOf(ws) < 7 && SideSuitLenOf(ws) < 2;
    const bool shortFit = PlayedCountOf(R.Led) < 11 && !R.OppOutOfLed() && SideTrumpLen == 8 &&
                          ((SuitMemo == R.T && ContractLevelLetter() < '6' && HoldsExactly(R.Partner, led, 1)) ||
                           (ContractLevelLetter() < '4' && !HoldsAtLeast(R.Partner, led, 3) && !OppsDefeatWith(1, false)));
    if (holdUp || shortFit) return false;
    return TopRuff(Done, true);
}

bool SecondTrumpForLastTricks(bool& Done)
{
    const bool leadOrSecondTrump = CurrentTrick[1].Suit == R.T || CurrentTrick[2].Suit == R.T;
    if (!(R.Pos(3) && !leadOrSecondTrump && R.N == 10 && MakesContractWith(3) && !RuffPlanF && OwnRank(R.T, 2) != 0 &&
          R.Declaring() && !R.TAA))
        return false;
    CurSuit = R.T;
    if (OppOutOfCurSuit() || !LhoOutOfSuitOf(R.Led) || !HoldsTopTrump(false) || HasTwoTopWinners() ||
        !OppsHoldTrumpCount(3) || !SecondTrumpOverOppTop())
        return false;
    CurSuit = R.T;
    CurCardIdx = 2;
    SetWinningCard();
    Done = true;
    return true;
}

bool TopRuffWhenTrumpWins(bool& Done)
{
    if (!(OppsDefeatWith(1, false) && !RuffPlanF && R.HoldsTrumps() && R.Pos(2, 3) && R.Declaring() && !R.TAA &&
          LhoOutOfLedSuit() && !PairedOppOutOfTrumps()))
        return false;
    CurSuit = R.T;
    if (!TrumpWouldWinTrick()) return false;
    TopRuff(Done, true);
    UpdateTrickWinner();
    return true;
}

// ---- Not ruffing partner's card; ruffing second ----

bool DefenderLeavesPartnersTrick(bool& Done)
{
    if (!(R.Defending && R.Pos(3, 4) && SuitContract && !HoldsAtLeast(CurSeat, R.Led, 1) && PartnerWinningIn(R) &&
          PartnerWinsTrick() && (R.N == 0 || R.Pos(4) || !LhoShowedOutOfSuit())))
        return false;
    return DiscardAndPlay(Done);
}

bool PartnerShortInLedWithLowerTrumps()
{
    if (!(R.Declaring() && R.Pos(2) && SuitContract && !HoldsAtLeast(R.Partner, R.Led, 1) && R.HoldsTrumps() &&
          R.PartnerHoldsTrumps()))
        return false;
    return RankOf(R.Partner, R.T, PartnerSuitLenCounted(false)) < R.LowTrump();
}

bool TopTrumpSecondForPartnersWinner(bool& Done)
{
    if (!PartnerShortInLedWithLowerTrumps()) return false;
    CurSuit = R.T;
    if (!HoldsTopTrump(false) || !FindVoidSuitPartnerOneWinner()) return false;
    if (!(R.TAA || !LhoOutOfChosenSuit())) return false;
    CurSuit = R.T;
    if (ChooseTopCard(true) == 0) return false;
    CurSuit = R.T;
    CurCardIdx = 1;
    Done = true;
    if (CanRuffUnruffedTrick()) SetWinningCard();
    return true;
}

bool LowCardSecondOverPartnersTrumps(bool& Done)
{
    if (Prefs.Basic || !PartnerShortInLedWithLowerTrumps()) return false;
    LowCardOrDiscardRules(Done);
    return true;
}

// ---- Low ruffs when the trumps are safe ----

bool LowRuffOneTrumpOut(bool& Done)
{
    if (!(R.Declaring() && (R.Pos(4) || (R.Pos(3) && LhoShowedOutOfTrumps())) && WinningCard.Suit != R.T && !R.TAA &&
          IsTrumpSideLongSuit() && SolidTrumps && R.PlayedTrumps() + SideSuitLenOf(R.T) == 12))
        return false;
    return LowRuff(Done);
}

bool LowRuffLhoOutOfTrumps(bool& Done)
{
    if (!(R.Declaring() && R.Pos(3) && !R.TAA && WinningCard.Suit != R.T && SuitContract &&
          !HoldsAtLeast(CurSeat, R.Led, 1) && LhoShowedOutOfTrumps()))
        return false;
    return LowRuff(Done);
}

// ---- Top ruffs to keep control ----

bool TopRuffKeepingControl(bool& Done)
{
    if (!(R.Declaring() && R.Pos(2, 3) && !R.TAA && IsTrumpSideLongSuit() && SolidTrumps && PlayedCountOf(R.Led) >= 8 &&
          OppsDefeatWith(1, false) && OwnRank(R.T, 1) >= kQueen))
        return false;
    CurSuit = R.T;
    if (R.Pos(3) && OppsHoldTrumpCount(1) && HasMasterCard() && !HasTwoTopWinners() && !PartnerTopIsWinner(false) &&
        !LhoOutOfSuitOf(R.Led))
        return false;
    const bool slamRisk = (ContractLevelLetter() == '6' || ContractLevelLetter() == '7') &&
                          CurrentTrick[1].Suit != R.T && WinningCard.Suit != R.T &&
                          CombinedSuitLenOf(R.Led) < 5 && PlayedCountOf(R.Led) < 10 && !LhoShowedOutOfSuit();
    if (slamRisk && TrickMargin != 0) return false;
    return TopRuff(Done, true);
}

bool TopRuffByMemo(bool& Done)
{
    if (SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == R.T && !R.TAA && IsTrumpSideLongSuit() && SolidTrumps)
        return TopRuff(Done, true);
    return false;
}

bool PlanSuitTopRuffBase()
{
    return R.Declaring() && R.Pos(3, 4) && !R.TAA && IsTrumpSideLongSuit() && !R.TrumpsLed() && PlayedCountOf(R.Led) >= 8 &&
           R.Led == PlanSuits[0] && PlanActiveF && SolidTrumps;
}

bool TopRuffInPlanSuit(bool& Done)
{
    if (!(PlanSuitTopRuffBase() && !PlanHoldF && ContractLevelLetter() < '6' && SideTrumpLen >= 9)) return false;
    CurSuit = R.T;
    if (!HoldsTopTrump(false)) return false;
    return TopRuff(Done, true);
}

bool TopRuffInPlanSuitShortTrumps(bool& Done)
{
    if (!(PlanSuitTopRuffBase() && SideTrumpLen >= 8)) return false;
    CurSuit = R.T;
    if (!HoldsTopTrump(false) || HasTwoTopWinners()) return false;
    return TopRuff(Done, true);
}

bool DeclarerTopRuffKeepingDummysSuit(bool& Done)
{
    if (!(R.Declaring() && R.Pos(3, 4) && R.Partner == R.Dummy && !R.TAA && IsTrumpSideLongSuit() && !R.TrumpsLed() &&
          R.Led != PlanSuits[0] && PlanSuits[0] == DummyShape.LongSuit && PlanActiveF && SolidTrumps &&
          SideTrumpLen >= 9))
        return false;
    CurSuit = R.T;
    if (!HoldsTopTrump(false) || !HasTwoTopWinners() || !HoldsTopTrump(true) || !OppsHoldTrumpCount(2)) return false;
    if (!FindFreshSuitSideKings()) return false;
    return TopRuff(Done, true);
}

bool DummyTopRuffFourTrumps(bool& Done)
{
    if (!(R.Declaring() && R.Pos(3) && Prefs.Advanced && R.IsDummy() && !PlanHoldF && !R.TAA && ContractLevelLetter() < '6' &&
          SideTrumpLen == 8))
        return false;
    const i32 t = R.T;
    const bool dealt = BidHand[t][4].Rank != 0 && BidHand[t][5].Rank == 0 && BidHand[t][2].Rank == kKing &&
                       BidHand[t][3].Rank < kQueen;
    if (!dealt || RankOf(R.Partner, R.T, 4) != kEight || R.PlayedTrumps() != 0 || SideTrumpHonourCount() != 5) return false;
    if (FindSuitToCash(t) != 0 || PartnerLacksMasterOutside(t, false)) return false;
    if (HoldsAtLeast(R.Partner, t, 5) || RankOf(R.Partner, R.T, 2) > kTen) return false;
    if (!FindVoidSideSuit() || ChosenSuit != R.Led) return false;
    return TopRuff(Done, true);
}

// ---- The dummy's discard at second hand ----

bool DummyDiscardsInShortWeakSuit(bool& Done)
{
    if (!(Prefs.Advanced && ContractLevelLetter() < '6' && R.IsDummy() && !PlanHoldF && !R.TAA && R.Pos(2) && !R.TrumpsLed() &&
          R.Led == ShortWeakSuit && SolidTrumps && SideTrumpLen == 8 && PartnerHoldsMasterIn(R.Led)))
        return false;
    if (!FindFreshSuitSideKings() || !FindShortSuitOneWinner()) return false;
    return DiscardAndPlay(Done);
}

using Rule = RuleFn<>;

constexpr Rule kSteps[] = {
    DiscardUnderTrumpWinner,
    OnlyTrumpsSecondHand,
    RuffThirdWithLhoOut,
    RuffWithKingSecond,
    FourLevelPlannedTopRuff,
    TopRuffBesideTouchingSuit,
    RuffShortSuit,
    TopRuffPartnerWithoutTrumps,
    RuffOverPartnerToDraw,
    DummyTopRuffForDeclarersPlan,
    RuffOverPartnersLoser,
    DiscardUnderPartnersWinner,
    TopRuffWithSideTopHonours,
    SecondTrumpForLastTricks,
    TopRuffWhenTrumpWins,
    DefenderLeavesPartnersTrick,
    TopTrumpSecondForPartnersWinner,
    LowCardSecondOverPartnersTrumps,
    LowRuffOneTrumpOut,
    LowRuffLhoOutOfTrumps,
    TopRuffKeepingControl,
    TopRuffByMemo,
    TopRuffInPlanSuit,
    TopRuffInPlanSuitShortTrumps,
    DeclarerTopRuffKeepingDummysSuit,
    DummyTopRuffFourTrumps,
    DummyDiscardsInShortWeakSuit,
};

} // namespace

void RuffingSectionRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    R = Ruffing{};
    R.Defending = BidSeatIsDefender();
    R.TAA = TrumpsAllAccounted();
    R.Partner = PartnerOf(CurSeat);
    R.Dummy = DummySeat();
    R.N = CardsPlayedByCurSeat();
    R.T = DealState.TrumpSuit;
    R.Led = CurrentTrick[1].Suit;
    if (!IsSuit(R.T)) return;
    for (Rule step : kSteps)
        if (step(Done)) return;
    CurSuit = R.T;
    LowestTrumpRuffRules(Done);
}

} // namespace kestrix
