#include "play/predicates/side_counts.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The tricks the side takes from the top of a suit: every card of the longer
// hand when the opponents hold none; else the side's cards that stand, one
// after another, at the head of the cards still out, no more than the
// longer hand's length.
i32 SureTricksIn(i32 suit)
{
    const i32 partner = PartnerOf(CurSeat);
    const i32 mine = LowestSlotOf(CurSeat, suit), theirs = LowestSlotOf(partner, suit);
    const i32 longer = mine > theirs ? mine : theirs;
    if (longer == 0) return 0;
    if (PlayedCountOf(suit) + mine + theirs == 13) return longer;
    i32 tricks = 0;
    for (i32 r = kAce; r >= kTwo && tricks < longer; --r) {
        if (RankPlayedIn(suit, r)) continue;
        if (!SeatHoldsRank(CurSeat, suit, r) && !SeatHoldsRank(partner, suit, r)) break;
        ++tricks;
    }
    return tricks;
}

} // namespace

i32 HandSuitLenOf(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    const i32 dummy = DummyStartSuitLenOf(suit);
    // The declarer on lead reads the dummy's length; the other hand of the
    // side the declarer's (this used to test for the dummy, the wrong way round).
    if (IsSeat(BidSeat) && BidSeat == Auction.DeclarerSeat) return dummy;
    return CombinedSuitLenOf(suit) - dummy;
}

i32 CountSideSureTricks()
{
    if (!IsSeat(CurSeat)) return 0;
    if (SuitContract && !TrumpsAllAccounted()) return 0;
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit) n += SureTricksIn(s);
    return n;
}

} // namespace kestrix
