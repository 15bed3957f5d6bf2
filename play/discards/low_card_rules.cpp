// The card of a seat that does not try to win the trick: a low card, the
// doubleton echo or a discard. The early rules are here: the declaring
// side's one unsolid suit, partner's trick beside two suits, one suit left
// or a forced pair, the echo, and the established suits and the defender's
// discard rules. What they leave open goes on to the kept-suit rules.
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/discards/low_card_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/discards/low_card_work.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

TLowCardWork LowCardWork;

namespace {

TLowCardWork& W = LowCardWork;

i32 P(i32 suit, i32 k) { return RankOf(W.Partner, suit, k); }
bool TrumpsOut() { return !SuitContract || W.TrumpsAccounted; }
bool LiveTrumps() { return SuitContract && !W.TrumpsAccounted; }

void Commit(bool& Done) { PlayCurCardDone(Done); }

// ---- The declaring side's single unsolid suit ----

bool SingleMasterVeto(i32 s)
{
    if (CurCardIdx != 1 || !HoldsExactly(CurSeat, s, 1) || !HasMasterCard()) return false;
    const i32 longest = LongestSuit();
    const bool longQueenThird = !SuitContract && TrickStarted() && !HoldsAtLeast(CurSeat, W.EntrySuit, 1) &&
                                LongestSuitLen() >= 6 && OwnRank(longest, 3) == kQueen;
    return !(LiveTrumps() || longQueenThird);
}

bool SecondOfTwoVeto(i32 s)
{
    if (CurCardIdx != 2 || !HoldsExactly(CurSeat, s, 2)) return false;
    const i32 top = OwnRank(s, 1);
    if (TrumpsOut() && ((top == kKing && !RankAccountedFor(kAce)) ||
                        (PlayedRankOf(s, 1) == kAce && AreRanksEquivalent(kAce, top + 2) &&
                         !AreRanksEquivalent(kAce, top + 1))))
        return true;
    if (OwnRank(s, 2) == kKing) {
        const bool liveShort = LiveTrumps() && (PlayedCountOf(s) >= 8 || OppOutOfCurSuit());
        if (!liveShort && !RankAccountedFor(kQueen) && HoldsAtLeast(W.Partner, s, 3) && P(s, 1) < kTen) return true;
    }
    return false;
}

bool LowCardVetoed()
{
    const i32 s = CurSuit;
    if (!IsSuit(s)) return true;
    if (SingleMasterVeto(s) || SecondOfTwoVeto(s)) return true;
    if (!SuitContract && s == KeepSuit) return true;
    if (CurCardIdx == 1 && HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) == kAce) {
        i32 a = 0, b = 0;
        return !(LiveTrumps() && !FindTwoSuitsHeld(a, b));
    }
    return false;
}

bool HonourHoldingToMark(i32 s)
{
    const i32 top = OwnRank(s, 1), len = HeldCount(CurSeat, s);
    return (top == kQueen && len <= 3) || (top == kKing && len <= 2) || top == kAce;
}

// True when the stage committed.
bool SingleUnsolidSuit(bool& Done)
{
    if (W.Defending) return false;
    if (OnlyOneSuitLacksTopThree() && !HasWinnersForContract(0) && KeepGuardDiscardLowest() && IsSuit(CurSuit) &&
        IsSuit(ChosenSuit) && CurCardIdx >= 1 && CurCardIdx <= 13) {
        CurSuit = ChosenSuit;
        Commit(Done);
        return true;
    }
    CurSuit = W.EntrySuit;
    if (!OnlyOneSuitLacksTopThree()) return false;
    const i32 s = ChosenSuit;
    bool flag = false;
    if (!SuitContract && W.N < 5 && PlayedCountOf(s) < 4 && !HoldsAtLeast(CurSeat, W.EntrySuit, 1) &&
        CombinedSuitLen() <= 7 && !SideDealtTopHonours(s, true) && P(s, 1) < kQueen && HonourHoldingToMark(s)) {
        MarkChosenSuitForSeat();
        return false;
    }
    if (!SuitContract && W.N >= 5 && !ProtectChosenSuit(flag)) {
        const i32 c = ChosenSuit;
        if (HoldsExactly(CurSeat, c, 1) && HasMasterIn(c) && OppsDefeatWith(1, false) && IsSuit(LongFitSuit) &&
            LongFitSuit != c && HoldsAtLeast(CurSeat, LongFitSuit, 1) &&
            (HasMasterIn(LongFitSuit) || PartnerTopIsWinner(true)) && SideSuitLenOf(c) + PlayedCountChosen() < 11) {
            W.FirstKept = c;
            return false;
        }
    }
    if (ContractLevel() < 6 && !ProtectChosenSuit(flag)) {
        CurSuit = ChosenSuit;
        if (!ChooseLowestCd()) return false;
        CurCardIdx = ChosenCardIdx;
        if (LowCardVetoed()) return false;
        Commit(Done);
        return true;
    }
    if (ProtectChosenSuit(flag) && flag && ChooseLowOrTopCd() != 0 && IsSuit(ChosenSuit) &&
        RankOf(CurSeat, ChosenSuit, ChosenCardIdx) != 0) {
        CurSuit = ChosenSuit;
        CurCardIdx = ChosenCardIdx;
        Commit(Done);
        return true;
    }
    return false;
}

// ---- Partner holds the trick, two suits left ----

bool PartnerTrickBesideTwoSuits(bool& Done)
{
    i32 a = 0, b = 0;
    if (W.Defending || !TrumpsOut() || WinningCard.Seat != W.Partner || !OppsOutOfLedSuit() ||
        !FindTwoSuitsHeld(a, b) || a == W.Trump || b == W.Trump)
        return false;
    if (!FindGuardedKingDoubleton() || LeadOrPartnerWinsShort()) return false;
    const i32 king = ChosenSuit;
    CurSuit = king == a ? b : a;
    if ((HasTwoTopWinners() && MakesContractWith(3)) || (MakesContractWith(4) && HasThreeTopWinners())) {
        ChosenSuit = king;
        if (ChooseLowestCd()) {
            CurCardIdx = ChosenCardIdx;
            Commit(Done);
            return true;
        }
    }
    CurSuit = LedSuitOfTrick();
    return false;
}

// ---- One suit left, or a forced pair ----

bool ForcedSuitApplies()
{
    if (HoldsOnlyOneSuit()) return true;
    if (SuitContract && HoldsAtLeast(CurSeat, W.Trump, 1) && OtherOfTwoSuitsHeld(true)) return true;
    if (!FindGuardedKingDoubleton()) return false;
    const bool sideTest = W.Defending ? !MasterInDummySuit() : !LeadOrPartnerWinsShort();
    return sideTest && OtherOfTwoSuitsHeld(false);
}

bool LhoOutOfChosenBySeat()
{
    // The left-hand opponent is tested with the dummy's seat beside CurSeat.
    const i32 d = W.Dummy;
    if (IsSeat(d) && RhoOf(CurSeat) == d) return LhoOutOfChosenSuit();
    return LhoOutOfSuitOf(ChosenSuit);
}

void DefenderForcedSuit(i32 kept)
{
    const bool ledTrumps = SuitContract && CurSuit == W.Trump;
    const bool dummyIn = DummyPlayedToTrick();
    i32 a = 0, b = 0;
    const bool two = FindTwoSuitsHeld(a, b);
    if (W.N == 9 && !ledTrumps && !MasterInDummySuit() && dummyIn && TwoDoubletonsVsDummy()) return;
    if (W.N >= 9 && DummyHoldsNSuits(1) && two && !ledTrumps && !MasterInDummySuit() && dummyIn &&
        FindGuardedKingDoubleton() && !LhoOutOfChosenBySeat()) {
        ChosenSuit = ChosenSuit == a ? b : a;
        return;
    }
    if (W.N >= 9 && !ledTrumps && !MasterInDummySuit() && dummyIn && FindGuardedKingDoubleton() && two) {
        if (ChosenSuit == a && PlayedCountOf(b) + HeldCount(CurSeat, b) == 13) {
            ChosenSuit = b;
            return;
        }
        if (ChosenSuit == b && PlayedCountOf(a) + HeldCount(CurSeat, a) == 13) {
            ChosenSuit = a;
            return;
        }
    }
    const bool holdsTrumps = HoldsAtLeast(CurSeat, W.Trump, 1);
    if (W.N == 9 && dummyIn && TwoDoubletonsVsDummy() && two && !(ledTrumps && holdsTrumps)) {
        const i32 d = W.Dummy;
        if (DummyHoldsNSuits(2) && HoldsAtLeast(d, a, 1) && HoldsAtLeast(d, b, 1) && OwnRank(a, 1) > RankOf(d, a, 1) &&
            OwnRank(b, 1) > RankOf(d, b, 1))
            ChosenSuit = HoldsExactly(d, a, 1) ? a : b;
        else
            ChosenSuit = kept;
        return;
    }
    if (W.N == 10 && DummyHoldsNSuits(2) && dummyIn && two && HoldsAtLeast(W.Dummy, a, 1) &&
        HoldsAtLeast(W.Dummy, b, 1) && HasMasterIn(a) != HasMasterIn(b)) {
        ChosenSuit = HasMasterIn(a) ? b : a;
        return;
    }
    ChosenSuit = kept;
}

void AdjustForcedSuit()
{
    i32 a = 0, b = 0;
    const bool two = FindTwoSuitsHeld(a, b);
    CurSuit = ChosenSuit;
    if (W.Defending && two) {
        const i32 other = ChosenSuit == a ? b : a;
        if (HeldCount(CurSeat, other) >= 3) {
            ChosenSuit = ChosenSuit == a ? other : a;
            return;
        }
    }
    if (!W.Defending && W.N >= 10 && two && ChosenSuit == a) {
        CursorScope keep(CurSuit);
        CurSuit = a;
        if (!HoldsAtLeast(W.Partner, a, 1) && PlayedCountOf(a) + BidSeatChosenSuitLen() == 11 && !OppOutOfCurSuit() &&
            HasMasterIn(a) && !HasMasterIn(b)) {
            ChosenSuit = b;
            return;
        }
    }
    if (W.Defending && W.N < 10 && TrickStarted() && !HoldsAtLeast(CurSeat, LedSuitOfTrick(), 1) && two && OwnRank(a, 1) >= kQueen &&
        OwnRank(b, 1) >= kQueen && !OppOutOfSuitOf(a) && !OppOutOfSuitOf(b) && HoldsAtLeast(CurSeat, a, 2) &&
        HoldsAtLeast(CurSeat, b, 2))
        ChosenSuit = HoldsExactly(CurSeat, a, 3) ? a : b;
}

bool OneSuitOrForcedPair(bool& Done)
{
    if (!ForcedSuitApplies()) return false;
    const i32 kept = ChosenSuit;
    if (W.Defending) DefenderForcedSuit(kept);
    else ChosenSuit = kept;
    AdjustForcedSuit();
    if (ChooseLowestCd() && IsSuit(CurSuit)) {
        CurCardIdx = ChosenCardIdx;
        Commit(Done);
        return true;
    }
    return false;
}

// ---- The discard search's set-up and the doubleton echo ----

void SetUpDiscardSearch()
{
    W.NotedSuit = 0;
    W.FallbackSuit = 0;
    ClearExclusionsButKeepSuit(W.ExclS, W.ExclH, W.ExclC, W.ExclD);
    if (W.Defending && !SuitContract) {
        W.NotedSuit = KingSuitNote;
        GetSeatMarkedSuits(W.ExclS, W.ExclH, W.ExclD, W.ExclC);
    } else if (!W.Defending) {
        GetSideMarkedSuits(W.ExclS, W.ExclH, W.ExclD, W.ExclC);
    }
    DiscardSuit = 0;
    W.ReserveSuit = 0;
    W.DiscardDecided = false;
}

bool DoubletonEcho(bool& Done)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || Prefs.Basic || IsConvOn("RevSignF") || !SuitContract || !W.Defending ||
        CurrentTrick[2].Rank == 0 || !HoldsAtLeast(CurSeat, W.Trump, 1) || PlayedCountOf(s) >= 4 ||
        DealtCountOf(s) != 2 || !HoldsExactly(CurSeat, s, 2) || WinningCard.Seat != W.Partner)
        return false;
    CurCardIdx = 1;
    SuitToNote = s;
    NoteOwnSuitSlot();
    Commit(Done);
    return true;
}

// ---- Established suits, the dummy's long suit, the defender's
// discard rules ----

bool LongSideSuitOppOut()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == W.Trump || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (!ShowedOutOf(LhoOf(CurSeat), s) && !ShowedOutOf(RhoOf(CurSeat), s)) continue;
        const i32 low = LowestSlotOf(CurSeat, s);
        if (DealtCountOf(s) >= 5 && OwnRank(s, low) < kJack) {
            ChosenSuit = s;
            CurCardIdx = low;
            return true;
        }
    }
    return false;
}

bool DoubledThreeLevelDefence()
{
    if (Auction.Contract.By != 'D') return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return LevelOf(first) >= 3 && IsSuit(CurSuit) && !HoldsAtLeast(W.Dummy, CurSuit, 1) && OpeningLd.Suit == W.Trump &&
           SuitContract && OwnRank(CurSuit, 2) >= kTen;
}

bool DefenderDiscardRules(bool& Done)
{
    bool chosen = false;
    DefenderDiscardChoice(Done, chosen);
    if (chosen && DoubledThreeLevelDefence()) {
        chosen = false;
        CurSuit = W.EntrySuit;
    }
    if (!chosen) return false;
    Commit(Done);
    return true;
}

bool DefenderEstablishedSuits(bool& Done)
{
    if (!W.Defending || Done || !IsSuit(CurSuit)) return false;
    const i32 longSuit = DummyShape.LongSuit;
    const bool dummyLongFresh = IsSuit(longSuit) && longSuit != W.Trump &&
                                HeldCount(W.Dummy, longSuit) == DummyStartSuitLenOf(longSuit) &&
                                PlayedCountOf(longSuit) == 0 && OwnRank(longSuit, 1) == kAce;
    if (!(W.N <= 5 || dummyLongFresh)) return false;
    if (FindSuitAllOthersPlayed()) {
        CurSuit = ChosenSuit;
        Commit(Done);
        return true;
    }
    const bool voidInLed = TrickStarted() && !HoldsAtLeast(CurSeat, LedSuitOfTrick(), 1);
    i32 a = 0, b = 0;
    if (LiveTrumps() && voidInLed && !HoldsAtLeast(CurSeat, W.Trump, 1) && LongSideSuitOppOut() &&
        HasMasterIn(ChosenSuit) && HasTwoTopWinnersInChosenSuit() && !HoldsAtLeast(W.Dummy, ChosenSuit, 1) &&
        FindTwoSuitsHeld(a, b)) {
        const i32 chosen = ChosenSuit, slot = CurCardIdx;
        CurSuit = LedSuitOfTrick();
        MarkShowedOutLedSuit();
        i32 to = 0;
        if (chosen == a && HeldCount(CurSeat, b) > HeldCount(CurSeat, chosen)) to = b;
        else if (HeldCount(CurSeat, a) > HeldCount(CurSeat, b)) to = a;
        if (to != 0) {
            CurSuit = to;
            // The slot was found in the long suit; in the suit played it
            // must still name a card.
            CurCardIdx = RankOf(CurSeat, to, slot) != 0 ? slot : LowestSlotOf(CurSeat, to);
            Commit(Done);
            return true;
        }
        return DefenderDiscardRules(Done);
    }
    if (LiveTrumps() && voidInLed && LongSideSuitOppOut()) {
        const i32 chosen = ChosenSuit;
        CurSuit = LedSuitOfTrick();
        MarkShowedOutLedSuit();
        CurSuit = chosen;
        Commit(Done);
        return true;
    }
    return DefenderDiscardRules(Done);
}

bool DeclaringPairEndgame(bool& Done)
{
    if (W.Defending || Done) return false;
    const bool trumpsAlmostOut = SuitContract && PartnerWinsTrick() && CurSuit == W.Trump &&
                                 PlayedCount(true) + SideSuitLen() == 12;
    if (!(TrumpsOut() || trumpsAlmostOut)) return false;
    if (!DeclPairEndgameSuit()) return false;
    Commit(Done);
    return true;
}

bool PartnersSingletonBesideOwn(bool& Done)
{
    if (Done || !TrickStarted() || WinningCard.Seat == W.Partner || W.Defending || !SuitContract || !W.TrumpsAccounted ||
        LedSuitOfTrick() == W.Trump || HoldsAtLeast(CurSeat, W.EntrySuit, 1) || !HoldsAtLeast(CurSeat, W.Trump, 2) ||
        !HoldsAtLeast(W.Partner, W.Trump, 2))
        return false;
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 theirs = ChosenSuit;
    if (!HoldsAtLeast(CurSeat, theirs, 2) || PartnerTopIsWinner(true) || HasMasterIn(theirs)) return false;
    if (!FindSideSingleton()) return false;
    const i32 mine = ChosenSuit;
    if (!HoldsAtLeast(W.Partner, mine, 1) || PartnerTopIsWinner(true) || HasMasterIn(mine)) return false;
    if (OppsDefeatWith(1, false) || FindSuitToCash(W.Trump) != 0 || HasMasterInOtherSideSuit(false, false)) return false;
    CurSuit = mine;
    CurCardIdx = 1;
    Commit(Done);
    return true;
}

// A seat that still holds the suit led must follow: a card of another suit
// chosen by these rules gives way to its lowest card of the suit led.
void FollowWhenHoldingLedSuit(bool& Done)
{
    if (!Done || !TrickStarted() || !HoldsAtLeast(CurSeat, LedSuitOfTrick(), 1) || CurSuit == LedSuitOfTrick()) return;
    TakeLowestInLedSuit();
    Done = ChosenCardIdx != 0;
    if (Done) ChosenSuit = CurSuit;
}

} // namespace

void LowCardOrDiscardRules(bool& Done)
{
    W = TLowCardWork{};
    W.EntrySuit = CurSuit;
    W.Dummy = DummySeat();
    W.Partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    W.Trump = DealState.TrumpSuit;
    W.Defending = BidSeatIsDefender();
    W.TrumpsAccounted = SuitContract && TrumpsAllAccounted();
    W.N = CardsPlayedByCurSeat();
    for (i32 s = 1; s <= 4; ++s) W.SavedLedMarks[s] = SuitLedMark(s);
    if (!IsSeat(CurSeat)) return;
    if (!W.Defending) ClearSuitLedMarks();

    const bool decided = SingleUnsolidSuit(Done) || PartnerTrickBesideTwoSuits(Done) || OneSuitOrForcedPair(Done);
    if (!decided) {
        CurSuit = W.EntrySuit;
        SetUpDiscardSearch();
        const bool early = DoubletonEcho(Done) || DefenderEstablishedSuits(Done) || DeclaringPairEndgame(Done) ||
                           PartnersSingletonBesideOwn(Done);
        if (!early) KeptSuitRules(Done);
    }
    FollowWhenHoldingLedSuit(Done);
}

} // namespace kestrix
