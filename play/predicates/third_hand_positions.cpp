#include "play/predicates/third_hand_positions.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SplitHonoursOverNinePosition()
{
    const i32 led = CurrentTrick[1].Suit;
    if (!IsSuit(led) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = led;
    const i32 second = RankOf(CurSeat, led, 2), third = RankOf(CurSeat, led, 3);
    if (PlayedRankOf(led, 7) != 0 || second < kQueen || third < kNine || third == second - 1) return false;
    return PlayedRankOf(led, 1) >= kQueen && CombinedSuitLen() >= 8;
}

bool SecondRunMeetsPartnerWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || WinningCard.Seat != PartnerOf(CurSeat)) return false;
    const i32 s = CurSuit;
    if (RankOf(CurSeat, s, 3) == 0 || RankOf(CurSeat, s, 3) != RankOf(CurSeat, s, 2) - 1) return false;
    i32 k = 2;
    while (k < 13 && RankOf(CurSeat, s, k + 1) != 0 && RankOf(CurSeat, s, k + 1) == RankOf(CurSeat, s, k) - 1) ++k;
    return RankOf(CurSeat, s, k) == WinningCard.Rank + 1;
}

bool FinesseNineFromQTenNine()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || SideTrumpLen < 8 || IsTrumpSideLongSuit()) return false;
    const i32 s = CurSuit;
    if (RankOf(CurSeat, s, 1) != kQueen || RankOf(CurSeat, s, 2) != kTen) return false;
    // Out with the opponents: neither held by the two hands nor played.
    if (RankAccountedFor(kAce) || RankAccountedFor(kJack)) return false;
    const i32 third = RankOf(CurSeat, s, 3);
    if (third != kNine && !(third == kEight && RankOf(PartnerOf(CurSeat), s, 1) == kNine)) return false;
    CurCardIdx = 3;
    return true;
}

} // namespace kestrix
