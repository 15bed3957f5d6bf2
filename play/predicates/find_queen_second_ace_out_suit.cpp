#include "play/predicates/find_queen_second_ace_out_suit.h"

#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindQueenSecondAceOut.
bool FindQueenSecondAceOutSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 top = RankOf(CurSeat, s, 1);
        if (top == 0 || top == kAce || RankOf(p, s, 1) == kAce || PlayedRankOf(s, 1) == kAce) continue;
        if (RankOf(CurSeat, s, 2) != kQueen && RankOf(p, s, 2) != kQueen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
