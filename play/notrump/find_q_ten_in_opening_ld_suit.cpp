#include "play/notrump/find_q_ten_in_opening_ld_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindQTenInOpeningLdSuit()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    if (OwnRank(s, 1) != kQueen || OwnRank(s, 2) != kTen) return false;
    if (PlayedRankOf(s, 1) != kAce || PlayedRankOf(s, 2) != kJack) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (PlayedCount(false) + SideSuitLen() < 9 || DummyStartSuitLenOf(s) != 1) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
