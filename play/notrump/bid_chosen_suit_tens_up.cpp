#include "play/notrump/bid_chosen_suit_tens_up.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool BidChosenSuitTensUp()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || !IsSeat(DummySeat())) return false;
    return OwnRank(s, 2) >= kTen && RankOf(DummySeat(), s, 1) >= kTen && IsAuctionSuit(s);
}

} // namespace kestrix
