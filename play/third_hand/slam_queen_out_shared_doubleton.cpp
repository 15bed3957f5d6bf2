#include "play/third_hand/slam_queen_out_shared_doubleton.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"

namespace kestrix {

bool SlamQueenOutSharedDoubleton()
{
    if (!SuitContract || !IsSeat(CurSeat) || CurSuit != DealState.TrumpSuit) return false;
    if (Auction.Contract.Level != '6' || Auction.Contract.Strain == 't') return false;
    if (RankAccountedFor(kQueen) || !FindSharedSuitNoMaster() || ChosenSuit == CurSuit) return false;
    return HoldsExactly(CurSeat, ChosenSuit, 2) && HoldsExactly(PartnerOf(CurSeat), ChosenSuit, 2);
}

} // namespace kestrix
