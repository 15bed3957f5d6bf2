#include "play/predicates/trick_winner_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_sequences.h"

namespace kestrix {

i32 PlayedCardAboveWinner()
{
    const i32 w = WinningCard.Suit == CurSuit ? WinningCard.Rank : 0;
    for (CurCardIdx = 1; CurCardIdx <= 13; ++CurCardIdx)
        if (w != 0 && PlayedRankOf(CurSuit, CurCardIdx) == w + 1) return w + 1;
    CurCardIdx = 13;
    return 0;
}

bool WinnerIsMaster()
{
    CursorScope keep(CurSuit);
    CurSuit = WinningCard.Suit;
    if (PlayedCardAboveWinner() == 0) return false;
    const i32 s = CurCardIdx;
    if (s < 2 || s > 12 || PlayedRankOf(CurSuit, s) < 2 || PlayedRankOf(CurSuit, 1) != kAce) return false;
    for (i32 k = 1; k < s; ++k)
        if (PlayedRankOf(CurSuit, k) != PlayedRankOf(CurSuit, k + 1) + 1) return false;
    return true;
}

bool HasMasterCardWithTrick(bool useCurSuit)
{
    if (!useCurSuit) CurSuit = WinningCard.Suit;
    const i32 w = WinningCard.Suit == CurSuit ? WinningCard.Rank : 0;
    i32 low = 0;
    const i32 t = RankOf(CurSeat, CurSuit, 1);
    if (HoldsAtLeast(CurSeat, CurSuit, 2)) TopCardAndSequenceLow(low);
    i32 a = PlayedCardAboveWinner();
    bool gap = false;
    if (a > 1)
        for (i32 k = 12; k >= 1; --k) {
            if (PlayedRankOf(CurSuit, k) == PlayedRankOf(CurSuit, k + 1) + 1) a = PlayedRankOf(CurSuit, k);
            else gap = true;
        }
    const i32 pl1 = PlayedRankOf(CurSuit, 1);
    if (gap || t == 0) {
        if (gap && t == kAce) return true;
        if (!gap && a != 0 && t == a + 1) return true;
        if (!gap && WinnerIsMaster()) return true;
        if (w == kAce) return true;
        if (w == kKing && a == kAce) return true;
        if (w != kKing) return false;
        if (pl1 != kAce) return false;
        if (TrickPos == 1) return true;
        if (TrickPos < 2) return false;
        for (i32 p = 1; p <= 3; ++p)
            if (CurrentTrick[p].Rank == kAce) return false;
        return true;
    }
    if (a != 0 && a + 1 == low) return true;
    if (t == kAce) return true;
    const i32 partnerTop = IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), CurSuit, 1) : 0;
    return t == kKing && (pl1 == kAce || partnerTop == kAce);
}

bool SequenceTouchesWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || WinningCard.Seat != PartnerOf(CurSeat)) return false;
    i32 k = 2;
    if (RankOf(CurSeat, CurSuit, 2) == 0 || RankOf(CurSeat, CurSuit, 3) != RankOf(CurSeat, CurSuit, 2) - 1) return false;
    while (k < 13 && RankOf(CurSeat, CurSuit, k + 1) != 0 &&
           RankOf(CurSeat, CurSuit, k + 1) == RankOf(CurSeat, CurSuit, k) - 1)
        ++k;
    return RankOf(CurSeat, CurSuit, k) == WinningCard.Rank + 1;
}

i32 PlayedTopRunLowest()
{
    if (!IsSuit(CurSuit)) return 0;
    const i32 p1 = PlayedRankOf(CurSuit, 1), p2 = PlayedRankOf(CurSuit, 2);
    if (p1 == 0) return 0;
    if (p2 == 0 || p2 != p1 - 1) return p1 == kAce ? kAce : 0;
    i32 k = 2;
    while (k < 13 && PlayedRankOf(CurSuit, k + 1) != 0 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1)
        ++k;
    return PlayedRankOf(CurSuit, k);
}

bool TwoSideHonours()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 m1 = RankOf(CurSeat, CurSuit, 1), m2 = RankOf(CurSeat, CurSuit, 2);
    const i32 p1 = RankOf(partner, CurSuit, 1), p2 = RankOf(partner, CurSuit, 2);
    if (WinningCard.Rank == kKing && WinningCard.Suit == CurSuit && !SameSide(WinningCard.Seat, CurSeat) &&
        m1 == kAce && m2 == kQueen)
        return false;
    if (IsCurSuitSideLong() || PlayedRankOf(CurSuit, 2) >= kJack) return false;
    return (m2 >= kJack && p1 < kJack) || (m1 >= kJack && p1 >= kJack && m2 < kJack && p2 < kJack);
}

bool AllHigherThanLedSeen()
{
    const i32 suit = CurrentTrick[1].Suit;
    const i32 r = CurrentTrick[1].Rank;
    if (!IsSeat(CurSeat) || !IsSuit(suit) || r < kTwo) return false;
    const i32 partner = PartnerOf(CurSeat);
    i32 seen = 0;
    for (i32 rank = r + 1; rank <= kAce; ++rank)
        if (SeatHoldsRank(CurSeat, suit, rank) || SeatHoldsRank(partner, suit, rank) || RankPlayedIn(suit, rank)) ++seen;
    // Ranks run two = 1 to ace = 13: with the card led a fourth best, the
    // other three hands hold 10 - r of the ranks above it (the rule of eleven).
    return seen == 10 - r;
}

} // namespace kestrix
