#include "play/predicates/top_sequences.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/defence_services.h"

namespace kestrix {

bool AreRanksEquivalentWithDummy(i32 high, i32 low)
{
    const bool adjacent = low == high - 1;
    auto gone = [](i32 r) { return SeatHoldsRank(CurSeat, CurSuit, r) || RankPlayedIn(CurSuit, r) || DummyHoldsRank(r); };
    if (!gone(low + 1)) return adjacent;
    // Below the deuce a short row holds rank 0 and the walk ends at -1.
    i32 r = high - 1;
    while (r >= 0 && gone(r)) --r;
    if (r == -1) return adjacent;
    return !(low < r && (adjacent || r != low + 1));
}

i32 TopCardAndSequenceLow(i32& low)
{
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    const i32 seqLow = TopSequenceLow();
    low = seqLow != top ? seqLow : 0;
    return top;
}

i32 PlayedTopRunLow()
{
    i32 k = 1;
    while (k < 13 && PlayedRankOf(CurSuit, k) == PlayedRankOf(CurSuit, k + 1) + 1) ++k;
    if (k == 1) return PlayedRankOf(CurSuit, 1) == kAce ? 13 : 0;
    return PlayedRankOf(CurSuit, k);
}

bool TopJoinsPartnerSequence()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    i32 v = top;
    for (i32 k = 1; k <= 12 && RankOf(p, CurSuit, k) == RankOf(p, CurSuit, k + 1) + 1; ++k) v = RankOf(p, CurSuit, k + 1);
    return top + 1 == v;
}

} // namespace kestrix
