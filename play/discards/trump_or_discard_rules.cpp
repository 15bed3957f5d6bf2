// Whether a seat that is not on lead, and as a rule holds no card of the
// suit led, ruffs, over-ruffs or discards. The first rules are here: the
// low card of a seat that can follow, the discard when a ruff cannot win,
// partner's trick left alone, the declaring side's special ruffs and
// discards, the over-ruff, and the defenders' ruffs against the dummy.
// What they leave goes through the gate to the ruffing section or to the
// closing steps.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/second_trump_beats_opps.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

struct TrumpTry {
    bool Defending = false;
    bool TAA = false;
    i32 Partner = 0, Dummy = 0, N = 0, T = 0;

    i32 dt(i32 k) const { return RankOf(Dummy, T, k); }
    i32 Led() const { return CurrentTrick[1].Suit; }
    bool VoidIn(i32 suit) const { return !HoldsAtLeast(CurSeat, suit, 1); }
    // The card played just before this one.
    const TCardRec& Previous() const { return CurrentTrick[TrickPos > 1 ? TrickPos - 1 : 1]; }
};

TrumpTry X;

bool DiscardOrLowCard(bool& Done)
{
    if (!DiscardAndPlay(Done)) LowCardOrDiscardRules(Done);
    return true;
}

// ---- Following, or a ruff that cannot win ----

bool FollowLow(bool& Done)
{
    if (!ChooseLowestInLedSuit()) return false;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool RuffCannotWin(bool& Done)
{
    const bool position = TrickPos >= 3 || (!X.Defending && TrickPos == 2 && RankOf(X.Partner, X.T, 1) < WinningCard.Rank);
    if (position && !PartnerWinningIn(X) && WinningCard.Suit == X.T && OwnRank(X.T, 1) < WinningCard.Rank) return DiscardAndPlay(Done);
    return false;
}

bool PartnerWinsLhoOutOfTrumps(bool& Done)
{
    if (TrickPos == 3 && PartnerWinningIn(X) && WinningCard.Suit != X.T && LhoOutOfTrumps() &&
        (X.VoidIn(X.T) || PartnerWinsTrick()))
        return DiscardAndPlay(Done);
    return false;
}

// ---- Partner winning at third position ----

bool DiscardTowardLaterRuff(bool& Done)
{
    if (X.Defending || TrickPos != 3 || !X.VoidIn(CurSuit) || !PartnerWinningIn(X) || WinningCard.Suit == X.T) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !HasMasterIn(X.T)) return false;
    const bool fewOut = OppsHoldTrumpCount(1) || (OppsHoldTrumpCount(2) &&
                        AreRanksEquivalentIn(OwnRank(X.T, 1), OwnRank(X.T, 2), X.T));
    if (!fewOut || OppsDefeatWith(BidSeatChosenSuitLen(), false)) return false;
    return DiscardAndPlay(Done);
}

bool ShedSingletonUnderPartner(bool& Done)
{
    if (TrickPos != 3 || !PartnerWinningIn(X) || WinningCard.Suit == X.T || !X.VoidIn(CurSuit) || LhoShowedOutOfSuit() ||
        !PartnerWinsTrick() || PlayedCount(false) + SideSuitLen() >= 11 || OppsDefeatWith(1, false))
        return false;
    i32 suit = 0;
    if (FindSideSingleton() && !HasMasterIn(ChosenSuit) && !PartnerTopIsWinner(true)) {
        suit = ChosenSuit;
    } else {
        const i32 first = FirstSingletonSuit();
        if (IsSuit(first) && !HasMasterIn(first) && !PartnerHasMasterIn(first)) suit = first;
    }
    if (!IsSuit(suit) || !HoldsAtLeast(CurSeat, suit, 1)) return false;
    CurSuit = suit;
    CurCardIdx = 1;
    Done = true;
    return true;
}

// ---- The declaring side's special ruffs and discards ----

bool TopTrumpFromSolidLength(bool& Done)
{
    if (X.Defending || TrickPos < 3 || !X.VoidIn(CurSuit) || PartnerWinningIn(X) || WinningCard.Suit == X.T) return false;
    if (DealtCountOf(X.T) < 6 || RankOf(X.Partner, X.T, 1) > kNine || !HoldsAtLeast(X.Partner, X.T, 3) || OwnRank(X.T, 4) != kJack ||
        OwnRank(X.T, HeldCount(CurSeat, X.T)) >= RankOf(X.Partner, X.T, 1) || OppsDefeatWith(BidSeatChosenSuitLen(), false))
        return false;
    CurSuit = X.T;
    PlayTopCardDone(Done);
    return true;
}

// An earlier plan noted this seat to play its trumps.
bool SeatSuitMemoNamesTrumps() { return SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == X.T; }

bool MemoTopTrump(bool& Done)
{
    if (!SeatSuitMemoNamesTrumps() || !X.TAA || X.VoidIn(X.T)) return false;
    CurSuit = X.T;
    CurCardIdx = 1;
    Done = true;
    return true;
}

bool DiscardForMasterSuit(bool& Done)
{
    if (X.Defending || TrickPos < 3 || !X.VoidIn(CurSuit) || PartnerWinningIn(X) || WinningCard.Suit == X.T) return false;
    if (PlayedCountOf(X.T) != 0 || ContractLevel() >= 6 || SideTrumpLen != 7 || !FindVoidSideSuit() ||
        OppsDefeatWith(1, false) || SideTrumpHonourCount() != 5)
        return false;
    const i32 saved = CurSuit;
    if (!FindMasterSuitToDevelop()) return false;
    if (LongestSideLongSuit(true) == 0) {
        CurSuit = saved;
        return false;
    }
    return DiscardAndPlay(Done);
}

// ---- Partner winning on the declaring side ----

bool SecondTrumpOfMaster()
{
    if (CurSuit == X.T || X.TAA || !HoldsOnlyTrumps(false) || !HoldsAtLeast(CurSeat, X.T, 2) || !HasMasterIn(X.T) ||
        SecondTrumpBeatsOpps() || !OppOutOfSuitOf(X.T))
        return false;
    const i32 t1 = OwnRank(X.T, 1), t2 = OwnRank(X.T, 2);
    const bool threeBelow = t2 == t1 - 3;
    const bool fourBelow = t2 == t1 - 4 && PlayedRankOf(X.T, 1) == kKing;
    const bool partnerEqual = HoldsAtLeast(X.Partner, X.T, 1) && RankOf(X.Partner, X.T, 1) == t1 - 3 &&
                              AreRanksEquivalentIn(RankOf(X.Partner, X.T, 1), t2, X.T) &&
                              13 - SideSuitLenOf(X.T) - PlayedCountOf(X.T) == BidSeatTrumpLen();
    return threeBelow || fourBelow || partnerEqual;
}

bool PartnerWinningDeclaringSide(bool& Done)
{
    if (X.Defending || !PartnerWinningIn(X)) return false;
    const bool safe = WinningCard.Rank == kAce || X.TAA || (Prefs.Advanced && !EitherOppShowedOut()) ||
                      (!Prefs.Advanced && BothOppsOutOfSuit());
    if (!safe || !PartnerWinsTrick()) return false;
    if (X.TAA && HoldsAtLeast(CurSeat, X.T, 1) && FindDoubletonUnderPartnerAce()) {
        CurSuit = ChosenSuit;
        CurCardIdx = HeldCount(CurSeat, CurSuit);
        Done = true;
    } else if (SuitContract && FindSideSuitWithoutWinner()) {
        CurSuit = ChosenSuit;
        if (HoldsAtLeast(CurSeat, CurSuit, 1)) {
            CurCardIdx = HeldCount(CurSeat, CurSuit);
            Done = true;
        }
    }
    if (!Done && SuitContract && ChooseDiscard()) {
        PlayChosenCard(Done);
        return true;
    }
    if (Prefs.Advanced && !X.TAA && PlayedCount(false) < 8 && !EitherOppShowedOut() && PartnerWinsTrick() &&
        FindLongSuitToUnblock()) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        Done = true;
        return true;
    }
    if (!Done && SecondTrumpOfMaster()) {
        CurSuit = X.T;
        CurCardIdx = 2;
        Done = true;
        return true;
    }
    if (!Done) LowCardOrDiscardRules(Done);
    return true;
}

// ---- Not ruffing partner's trick ----

bool DefenderLeavesPartnersTrick(bool& Done)
{
    if (!X.Defending || !SuitContract || CurSuit == X.T || X.VoidIn(X.T)) return false;
    const bool dummyCannot = HoldsAtLeast(X.Dummy, CurSuit, 1) || !HoldsAtLeast(X.Dummy, X.T, 1);
    if (dummyCannot && TrickPos == 3 && PartnerWinningIn(X) && !DummyLedThisTrick() && PartnerWinsTrick()) {
        LowCardOrDiscardRules(Done);
        return true;
    }
    return false;
}

bool DeclarerLeavesPartnersTrick(bool& Done)
{
    const bool position = TrickPos == 4 || (TrickPos == 3 && LhoOutOfTrumps());
    if (X.Defending || !position || !X.VoidIn(CurSuit) || !PartnerWinningIn(X) || WinningCard.Suit == X.T || X.TAA) return false;
    if (!(PartnerWinsTrick() || TrickPos == 4 || (TrickPos == 3 && LhoOutOfSuit()))) return false;
    return DiscardAndPlay(Done);
}

bool DefenderLeavesPartnersTrickLate(bool& Done)
{
    if (!X.Defending || !SuitContract || CurSuit == X.T || X.VoidIn(X.T) || !PartnerWinningIn(X)) return false;
    const bool dummySecond = CurrentTrick[2].Seat == X.Dummy;
    const bool dummyBelow = (HoldsAtLeast(X.Dummy, CurSuit, 1) && RankOf(X.Dummy, CurSuit, 1) < WinningCard.Rank) ||
                            !HoldsAtLeast(X.Dummy, X.T, 1);
    if (TrickPos == 4 || (TrickPos == 3 && !dummySecond && dummyBelow)) {
        LowCardOrDiscardRules(Done);
        return true;
    }
    return false;
}

// ---- Over-ruffing a ruff ----

bool OverRuffWithLowTop(bool& Done)
{
    CurSuit = X.T;
    if (TrickPos < 3 || X.Previous().Suit != X.T || OwnRank(X.T, 1) <= X.dt(1) || PlayedCountOf(X.Led()) != 13 ||
        OwnRank(X.T, 1) > kTen || OwnRank(X.T, 1) <= WinningCard.Rank)
        return false;
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
    return true;
}

bool DiscardUnderDummysTrumps(bool& Done)
{
    if (!Prefs.Advanced || ContractLevel() >= 6 || !X.Defending || TrickPos < 3 || X.Previous().Suit != X.T ||
        PlayedCountOf(X.T) >= 2 || PartnerWinningIn(X))
        return false;
    const i32 t2 = OwnRank(X.T, 2);
    if (t2 >= WinningCard.Rank || t2 < kTen || !HoldsAtLeast(CurSeat, X.T, 3) || X.dt(2) < kTen || X.dt(2) <= t2 ||
        X.dt(1) != kAce || CountedSuitLen(true) != 2)
        return false;
    return DiscardAndPlay(Done);
}

bool OverRuffCheapest(bool& Done)
{
    CurSuit = X.T;
    if (TrickPos < 3 || X.Previous().Suit != X.T) return false;
    FindLowestWinningCd(true);
    CurSuit = X.T;
    CurCardIdx = 1;
    const bool reason = X.Defending || X.TAA || (PlayedCountOf(X.Led()) >= 10 && IsTrumpSideLongSuit()) ||
                        (X.Led() != X.T && OwnRank(X.T, 1) > WinningCard.Rank);
    if (!reason || PartnerWinningIn(X) || !LowWinnerFoundF || X.VoidIn(X.T)) return false;
    if (RankOf(CurSeat, X.T, ChosenCardIdx) == 0) return false;
    CurCardIdx = ChosenCardIdx;
    SetWinningCard();
    Done = true;
    return true;
}

// ---- The defenders' ruffs against the dummy ----

bool DummyStillToPlay()
{
    return !DummyLedThisTrick() && !DummyPlayedToTrick() && CurrentTrick[3].Rank == 0 && CurrentTrick[2].Rank != 0;
}

bool RuffOverDummy(bool& Done)
{
    if (Done || !IsSuit(CurSuit) || IsDeclarer() || !DummyStillToPlay()) return false;
    if (!LowestCdBeatsDummyTop()) return false;
    if (WinningCard.Suit == X.T && RankOf(CurSeat, CurSuit, ChosenCardIdx) < WinningCard.Rank) return DiscardOrLowCard(Done);
    CurCardIdx = ChosenCardIdx;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool DummyCanOverRuff()
{
    const i32 led = X.Led();
    return !HoldsAtLeast(X.Dummy, led, 1) && led != X.T && !DummyLedThisTrick() && !DummyPlayedToTrick() &&
           HoldsAtLeast(X.Dummy, X.T, 1) && X.dt(HeldCount(X.Dummy, X.T)) < OwnRank(X.T, 1);
}

bool LowRuffUnderDummy(bool& Done)
{
    if (Done || !X.Defending || !IsSuit(CurSuit) || !DummyCanOverRuff() || LowestCdBeatsDummyTop()) return false;
    if (DummyTrumpLen() + 1 >= BidSeatTrumpLen()) return false;
    CurCardIdx = ChooseLowestCard(true);
    if (CurCardIdx == 0 || RankOf(CurSeat, CurSuit, CurCardIdx) == 0) return false;
    SetWinningCard();
    Done = true;
    return true;
}

bool TopRuffOverDummy(bool& Done)
{
    CurSuit = X.T;
    if (Done || !X.Defending || !DummyCanOverRuff() || LowestCdBeatsDummyTop()) return false;
    CurSuit = X.T;
    if (WinningCard.Suit == X.T && WinningCard.Seat == CurrentTrick[2].Seat && OwnRank(X.T, 1) < WinningCard.Rank)
        return DiscardOrLowCard(Done);
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
    return true;
}

// ---- Partner's master card ----

bool LeavePartnersMaster(bool& Done)
{
    if (!PartnerWinningIn(X) || LhoShowedOutOfSuit() || !TopOrWinnerIsMaster()) return false;
    if (!(PlayedCount(false) < 9 || X.TAA) || !SuitContract) return false;
    return DiscardAndPlay(Done);
}

bool EntersRuffingSection()
{
    if (PartnerWinningIn(X)) return !PartnerWinsWithMaster();
    return !(X.Defending && X.N >= 10 && TrickPos == 2);
}

} // namespace

void TrumpOrDiscardRules(bool& Done)
{
    Done = false;
    X = TrumpTry{};
    X.Defending = BidSeatIsDefender();
    X.TAA = TrumpsAllAccounted();
    X.Partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    X.Dummy = DummySeat();
    X.N = CardsPlayedByCurSeat();
    X.T = DealState.TrumpSuit;
    if (!IsSeat(CurSeat)) return;
    if (FollowLow(Done)) return;
    if (!IsSuit(X.T)) return;

    using Rule = RuleFn<>;
    static constexpr Rule before[] = {RuffCannotWin,           PartnerWinsLhoOutOfTrumps,  DiscardTowardLaterRuff,
                                      ShedSingletonUnderPartner, TopTrumpFromSolidLength,  MemoTopTrump,
                                      DiscardForMasterSuit,    PartnerWinningDeclaringSide, DefenderLeavesPartnersTrick,
                                      DeclarerLeavesPartnersTrick, DefenderLeavesPartnersTrickLate};
    for (Rule r : before)
        if (r(Done)) return;
    static constexpr Rule ruffs[] = {OverRuffWithLowTop, DiscardUnderDummysTrumps, OverRuffCheapest,
                                     RuffOverDummy,      LowRuffUnderDummy,        TopRuffOverDummy};
    for (Rule r : ruffs) {
        CurSuit = X.T;
        if (r(Done)) return;
    }
    CurSuit = X.Led();
    if (LeavePartnersMaster(Done)) return;
    if (IsSuit(CurSuit) && EntersRuffingSection()) RuffingSectionRules(Done);
    else TrumpTryClosingRules(Done);
}

} // namespace kestrix
