#include "play/third_hand/opps_tops_below_winner.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool OppsTopsBelowWinner()
{
    if (!IsSeat(CurSeat)) return false;
    return RankOf(LhoOf(CurSeat), CurSuit, 1) < WinningCard.Rank && RankOf(RhoOf(CurSeat), CurSuit, 1) < WinningCard.Rank;
}

} // namespace kestrix
