#include "play/predicates/played_run_value.h"

#include "core/vocabulary.h"

namespace kestrix {

void CopyPlayedRanks(i32 suit, PlayedRanks& out)
{
    out[0] = 0;
    for (i32 k = 1; k <= 13; ++k) out[k] = IsSuit(suit) ? PlayedCards[suit][k].Rank : 0;
}

void AddPlayedRank(PlayedRanks& played, i32 rank)
{
    i32 k = 13;
    while (k > 1 && played[k - 1] < rank) {
        played[k] = played[k - 1];
        --k;
    }
    played[k] = rank;
}

i32 PlayedRunValue(const PlayedRanks& played, i32 bound)
{
    i32 r = played[1];
    if (r != kAce) return r;
    for (i32 k = 1; k <= bound && k < 13; ++k) {
        if (played[k] != played[k + 1] + 1) break;
        r = played[k + 1];
    }
    return r;
}

} // namespace kestrix
