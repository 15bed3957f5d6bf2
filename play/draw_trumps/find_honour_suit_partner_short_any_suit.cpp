#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The first suit, trumps included, with fewer than three cards played, in
// which the side was not dealt both the ace and king, both hands are headed
// by the jack or higher, partner holds at most two and the leader four or
// more: ChosenSuit.
bool FindHonourSuitPartnerShortAnySuit()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (SideDealtTopHonours(s, true)) continue;
        if (OwnTop(s, 1) < kJack || RankOf(p, s, 1) < kJack) continue;
        if (HoldsAtLeast(p, s, 3) || !HoldsAtLeast(CurSeat, s, 4)) continue;
        if (PlayedRankOf(s, 3) != 0) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
