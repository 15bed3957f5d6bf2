#include "play/notrump/dummy_long_suit_ten_over_my_jack.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool DummyLongSuitTenOverMyJack()
{
    const i32 dummy = DummySeat();
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat) || !IsSeat(dummy) || CurSuit != DummyShape.LongSuit) return false;
    return PlayedRankOf(CurSuit, 3) == kQueen && RankOf(dummy, CurSuit, 1) == kTen && RankOf(CurSeat, CurSuit, 1) == kJack;
}

} // namespace kestrix
