#include "play/predicates/dummy_long_suit_queen_second.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool DummyLongSuitQueenSecond()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LastTrick[2].Suit;
    const i32 s = CurSuit;
    if (!IsSuit(s) || !HoldsAtLeast(CurSeat, s, 2) || PlayedRankOf(s, 4) != 0 || HasMasterIn(s) ||
        PartnerHoldsMasterIn(s) || RankOf(PartnerOf(CurSeat), s, 2) != kQueen || s != DummyShape.LongSuit)
        return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
