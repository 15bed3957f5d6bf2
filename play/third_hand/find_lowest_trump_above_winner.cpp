#include "play/third_hand/find_lowest_trump_above_winner.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindLowestTrumpAboveWinner()
{
    const i32 trump = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(trump)) return false;
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = RankOf(CurSeat, trump, k);
        if (r != 0 && r > WinningCard.Rank) {
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
