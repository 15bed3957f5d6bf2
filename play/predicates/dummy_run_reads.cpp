#include "play/predicates/dummy_run_reads.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool DummyFollowsOrHasNoTrumps(i32 s) { return DummyHoldsSuit(s) || !DummyHoldsSuit(TrumpSuitNow()); }

i32 DummyStartStrictShortSuit()
{
    i32 best = 0, bestLen = 14;
    bool tie = false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = DummyStartSuitLenOf(s);
        if (n < bestLen) {
            best = s;
            bestLen = n;
            tie = false;
        } else if (n == bestLen) {
            tie = true;
        }
    }
    return tie ? 0 : best;
}

bool DummyTopRunAboveLeader(i32& NextRank)
{
    NextRank = 0;
    const i32 d = DummySeat(), s = CurSuit;
    if (!IsSeat(d) || !IsSeat(CurSeat) || !IsSuit(s) || RankOf(d, s, 1) == 0) return false;
    i32 k = 1;
    while (k < 13 && RankOf(d, s, k + 1) != 0 && RankOf(d, s, k + 1) == RankOf(d, s, k) - 1) ++k;
    NextRank = k < 13 ? RankOf(d, s, k + 1) : 0;
    const bool loneAce = k == 1 && RankOf(d, s, 2) == 0 && RankOf(d, s, 1) == kAce;
    if (k < 2 && !loneAce) return false;
    return OwnRank(s, 1) < RankOf(d, s, k);
}

} // namespace kestrix
