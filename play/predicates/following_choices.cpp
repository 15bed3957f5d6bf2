// Tests and card choices of a seat following to a trick.
#include "play/predicates/following_choices.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool Played(i32 rank) { return IsRankPlayed(rank); }

// The lowest card of the unbroken run of played cards of a suit from the
// ace; 0 when the ace has not been played.
i32 PlayedRunFromAce(i32 suit)
{
    if (PlayedRankOf(suit, 1) != kAce) return 0;
    i32 low = kAce;
    for (i32 k = 2; k <= 13 && PlayedRankOf(suit, k) == low - 1; ++k) low = PlayedRankOf(suit, k);
    return low;
}

void MarkEntryFound(bool& found) { found = true; }

// The holdings that reach a winner of the side in CurSuit, by CurSeat's
// top card, partner's cards and the honours played.
bool HoldingGivesEntry(i32 s)
{
    const i32 c1 = OwnRank(s, 1), p1 = PartnerRankChecked(s, 1), p2 = PartnerRankChecked(s, 2), p3 = PartnerRankChecked(s, 3);
    const i32 partner = CurPartner();
    const bool p2plus = HoldsAtLeast(partner, s, 2), p3plus = HoldsAtLeast(partner, s, 3);
    const bool a = Played(kAce), k = Played(kKing), q = Played(kQueen), j = Played(kJack);
    switch (c1) {
    case kQueen:
        return (p2 == kKing && p3plus) || ((p1 == kKing || p1 == kAce) && p2plus && (k || a));
    case kAce: return p1 != 0;
    case kKing: return (p1 != 0 && a) || (p1 == kAce && p2plus);
    case kJack:
        return (a && k && q) || (p1 == kKing && p2plus && a && q) || (p1 == kQueen && p2plus && a && k) ||
               (p1 == kAce && p2plus && k && q) || (p2 == kKing && p3plus && q) ||
               (p1 == kAce && p2 == kQueen && p3plus && k) || (p2 == kQueen && p3plus && a);
    case kTen:
        return (a && k && q && j) || (p1 == kKing && p2plus && a && q && j) || (p1 == kQueen && p2plus && a && k && j) ||
               (p1 == kAce && p2plus && k && q && j) || (p2 == kKing && p3plus && q && j) ||
               (p1 == kAce && p2 == kQueen && p3plus && k && j) || (p2 == kQueen && p3plus && a && j) ||
               (p2 == kJack && p3plus && a && k) || (p3 == kJack && HoldsAtLeast(partner, s, 4) && (a || k || q));
    default: return false;
    }
}

// Partner's touching cards below its top card.
void CountPartnerTopRun(i32& count)
{
    for (i32 k = 1; k <= 12; ++k) {
        const i32 next = PartnerRankChecked(CurSuit, k + 1);
        if (next == 0 || PartnerRankChecked(CurSuit, k) != next + 1) return;
        ++count;
    }
}

bool PlayedOrOwnTop(i32 s, i32 rank) { return RankPlayedIn(s, rank) || OwnRank(s, 1) == rank; }

bool PartnerHasQuickTrick(i32 s, bool declarer)
{
    const i32 p1 = PartnerRankChecked(s, 1);
    const bool holds = OwnRank(s, 1) != 0;
    const i32 rest = declarer ? CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false)
                              : PartnerSuitLenCounted(false) + CountedSuitLen(true) + PlayedCount(false);
    if (rest == 13) return true;
    if (p1 == kQueen && OwnRank(s, 2) == kKing) return true;
    if (!holds) return false;
    if (p1 == kAce) return true;
    if (p1 == kKing) return PlayedOrOwnTop(s, kAce);
    if (p1 == kQueen) return PlayedOrOwnTop(s, kKing) && PlayedOrOwnTop(s, kAce);
    if (p1 == kJack) return PlayedOrOwnTop(s, kKing) && PlayedOrOwnTop(s, kAce) && PlayedOrOwnTop(s, kQueen);
    if (p1 == kTen)
        return PlayedOrOwnTop(s, kKing) && PlayedOrOwnTop(s, kAce) && PlayedOrOwnTop(s, kQueen) &&
               PlayedOrOwnTop(s, kJack);
    return false;
}

} // namespace

i32 PartnerOfTrickWinner() { return IsSeat(WinningCard.Seat) ? PartnerOf(WinningCard.Seat) : 0; }

bool WinnerSideChangedFromMemo()
{
    const i32 p = PartnerOfMemoWinner();
    if (p == 0) return false;
    return IsNorthSouth(p) ? IsEastWest(WinningCard.Seat) : IsNorthSouth(WinningCard.Seat);
}

void RecordTrickWinnerMemo(bool flag)
{
    if (WinnerMemo.Suit != 0 && WinnerMemo.Suit != PrevWinnerMemo.Suit)
        PrevWinnerMemo = {WinningCard.Seat, WinningCard.Suit, flag};
    WinnerMemo = {WinningCard.Seat, WinningCard.Suit, flag};
}

bool WinnerIsSureTrick()
{
    if (WinningCard.Rank == kAce && (WinningCard.Suit == LedSuitOfTrick() || (SuitContract && WinningCard.Suit == TrumpSuitNow())))
        return true;
    return WinnerContinuesPlayedRun();
}

bool WinnerContinuesPlayedRun()
{
    // The winning card, already among the cards played, is sure when it lies
    // in the unbroken run from the ace: every higher card of its suit is gone.
    if (!IsSuit(CurSuit) || WinningCard.Suit != CurSuit || WinningCard.Rank == 0) return false;
    const i32 low = PlayedRunFromAce(CurSuit);
    return low != 0 && WinningCard.Rank >= low;
}

bool WinnerIsEffectivelyKing()
{
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    i32 r = WinningCard.Rank;
    if (r == 0) return false;
    for (i32 k = 1; k <= 12 && r < kAce; ++k)
        if (RankPlayedIn(CurSuit, r + 1) || SeatHoldsRank(CurSeat, CurSuit, r + 1) ||
            SeatHoldsRank(CurPartner(), CurSuit, r + 1))
            ++r;
    // Only the king itself answers: a rank just below the played run from
    // the ace is left to the master tests.
    return r == kKing;
}

bool PartnerTopBeatsHonourFirstTrick()
{
    return WinningCard.Rank >= kTen && CardsPlayedByCurSeat() == 0 && PartnerRankChecked(CurSuit, 1) > WinningCard.Rank;
}

bool PartnerCanRuffOrOppsOut()
{
    const i32 t = TrumpSuitNow(), led = LedSuitOfTrick();
    if (SuitContract && IsTrumpSideLongSuit() && OwnRank(t, 3) == kQueen && PartnerRankChecked(t, 1) != 0 && PartnerRankChecked(led, 1) == 0 &&
        OwnRank(led, 3) == kTen)
        return true;
    if (OppsOutOfLedSuit()) return true;
    if (!SuitContract) return false;
    return PartnerTrumpsAndOneSuit(ChosenSuit) && TrumpsAllAccounted() && PartnerRankChecked(CurSuit, 1) == 0 && PartnerRankChecked(t, 1) != 0;
}

bool LhoFirstCdIsSignal()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 r = FirstPlays[LhoOf(CurSeat)][CurSuit][1].Rank;
    // The discouraging card by the opponents' method: low without reverse
    // signals, seven to jack with them.
    return IsEnemyConvOn("RevSignF") ? r >= 6 && r <= 10 : r >= 1 && r <= 5;
}

bool CanAffordToLoseTrick()
{
    if (!SuitContract || TrumpsAllAccounted()) return !OppsDefeatWith(1, false);
    return PlayedCountOf(CurSuit) < 8 && !LhoShowedOutOfSuit() && !OppsDefeatWith(1, false);
}

bool AceJackOverOppKing()
{
    const i32 s = LedSuitOfTrick();
    return OwnRank(s, 1) == kAce && OwnRank(s, 2) == kJack && OwnRank(s, 3) != 0 && HoldsExactly(CurPartner(), s, 2) &&
           WinningCard.Seat != CurPartner() && WinningCard.Rank == kKing;
}

bool AceJackAfterHonourPlayed()
{
    const i32 s = CurSuit;
    if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kJack || kJack <= WinningCard.Rank) return false;
    const i32 high = PlayedRankOf(s, 1);
    if (!((high == kQueen && RankStillOut(kKing)) || (high == kKing && RankStillOut(kQueen)))) return false;
    return !HasEntryOutsideLedSuit() && !OppsDefeatWith(1, false);
}

bool HoldsBrokenHonoursInLedSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = LedSuitOfTrick();
    const i32 s = CurSuit;
    if (!IsSuit(s)) return false;
    const i32 c2 = OwnRank(s, 2), c3 = OwnRank(s, 3);
    return PlayedCountOf(s) < 7 && c2 >= kQueen && c3 >= kNine && c3 + 1 != c2 && PlayedRankOf(s, 1) >= kQueen &&
           CombinedSuitLen() >= 8;
}

bool HoldsQTenOrJTenUnderOppHonours()
{
    const i32 c1 = OwnRank(CurSuit, 1), c2 = OwnRank(CurSuit, 2);
    return (c1 == kJack && c2 == kTen && RankStillOut(kKing) && RankStillOut(kQueen)) ||
           (c1 == kQueen && c2 >= kTen && RankStillOut(kKing));
}

bool SecondCdRunAbovePartnerWinner()
{
    const i32 s = CurSuit;
    if (WinningCard.Seat != CurPartner() || OwnRank(s, 2) == 0 || OwnRank(s, 3) == 0 || OwnRank(s, 2) != OwnRank(s, 3) + 1) return false;
    i32 k = 2;
    while (k < 13 && OwnRank(s, k + 1) != 0 && OwnRank(s, k) == OwnRank(s, k + 1) + 1) ++k;
    return OwnRank(s, k) == WinningCard.Rank + 1;
}

bool HasTopHonoursOverDummy()
{
    const i32 dummy = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == TrumpSuitNow()) || s == LedSuitOfTrick()) continue;
        if (HoldsAtLeast(dummy, s, 2) && OwnRank(s, 2) >= kKing) return true;
        if (HoldsAtLeast(dummy, s, 3) && OwnRank(s, 3) != 0 && OwnRank(s, 2) >= kQueen) return true;
    }
    return false;
}

bool NoEntryAndSecondCdBelowRun() { return !HasEntryOutsideLedSuit() && SecondCdBelowPlayedRun(); }

bool LowestCdAboveWinner()
{
    for (i32 k = 13; k >= 2; --k)
        if (OwnRank(CurSuit, k) > WinningCard.Rank) {
            ChosenCardIdx = k;
            return true;
        }
    return false;
}

bool ChooseLowestOverTrump()
{
    const i32 t = TrumpSuitNow();
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = OwnRank(t, k);
        if (r <= WinningCard.Rank) continue;
        if (k == 1 && r == kAce && !TrumpsAllAccounted()) return false;
        CurCardIdx = k;
        return true;
    }
    return false;
}

bool ChooseThirdFromQT9()
{
    const i32 s = CurSuit;
    if (SideTrumpLen < 8 || OwnRank(s, 1) != kQueen || !RankStillOut(kJack) || !RankStillOut(kAce) || OwnRank(s, 2) != kTen) return false;
    if (!(OwnRank(s, 3) == kNine || (OwnRank(s, 3) == kEight && PartnerRankChecked(s, 1) == kNine)) || IsTrumpSideLongSuit()) return false;
    CurCardIdx = 3;
    return true;
}

bool ChooseBottomOfRunOverDummy()
{
    if (WinningCard.Suit != LedSuitOfTrick() || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit, d = RankOf(DummySeat(), s, 1);
    const auto touches = [s](i32 k) { return OwnRank(s, k + 1) != 0 && OwnRank(s, k) == OwnRank(s, k + 1) + 1; };
    for (i32 k = 2; k <= 5; ++k) {
        if (OwnRank(s, k - 1) != d + 1 || !touches(k)) continue;
        for (i32 j = k; j <= 5; ++j)
            if (!touches(j)) {
                CurCardIdx = j;
                return true;
            }
        return false;
    }
    return false;
}

bool SuitCanGiveEntry()
{
    return !SuitContract || TrumpsAllAccounted() || (CurSuit == TrumpSuitNow() && IsTrumpSideLongSuit());
}

bool HasEntryOutsideLedSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const bool ntOrTa = !SuitContract || TrumpsAllAccounted();
    bool found = false;
    for (i32 s = 1; s <= 4 && !found; ++s) {
        if (s == LedSuitOfTrick()) continue;
        CurSuit = s;
        const bool g = SuitCanGiveEntry();
        if (CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) == 13 && ntOrTa) MarkEntryFound(found);
        else if (g && HoldingGivesEntry(s)) MarkEntryFound(found);
    }
    return found;
}

bool SureTricksShortOfContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const bool declarer = IsDeclarer();
    i32 own = 0, partner = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (!HasMasterCard()) continue;
        ++own;
        if (!HasTwoTopWinners()) continue;
        ++own;
        if (!HasThreeTopWinners()) continue;
        ++own;
        if (OwnRank(s, 4) == kJack || (PlayedRankOf(s, 1) == kAce && OwnRank(s, 3) == kJack) ||
            (PlayedRankOf(s, 2) == kKing && OwnRank(s, 2) == kJack))
            ++own;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (PartnerHasQuickTrick(s, declarer)) {
            ++partner;
            CountPartnerTopRun(partner);
        }
    }
    if (SuitContract && IsSuit(TrumpSuitNow())) {
        CurSuit = TrumpSuitNow();
        const i32 theirs = PartnerSuitLenCounted(false), mine = BidSeatCurSuitLen();
        own += theirs > mine ? theirs : mine;
    }
    CurSuit = keep.Saved<0>();
    return !MakesContractWith(own + partner);
}

} // namespace kestrix
