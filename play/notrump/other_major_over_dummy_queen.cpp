#include "play/notrump/other_major_over_dummy_queen.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool OtherMajorOverDummyQueen()
{
    ChosenSuit = LeadCard.Suit == kSpades ? kHearts : kSpades;
    if (!IsSeat(CurSeat) || !IsSeat(DummySeat())) return false;
    return OwnRank(ChosenSuit, 1) >= kKing && RankOf(DummySeat(), ChosenSuit, 1) == kQueen;
}

} // namespace kestrix
