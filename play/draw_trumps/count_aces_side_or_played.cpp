#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The suits, trumps included, whose ace is on top in the leader's or
// partner's hand or has been played.
i32 CountAcesSideOrPlayed()
{
    const i32 p = CurPartner();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (OwnTop(s, 1) == kAce || RankOf(p, s, 1) == kAce || PlayedRankOf(s, 1) == kAce) ++n;
    return n;
}

} // namespace kestrix
