#include "play/predicates/cur_suit_jack_second_three_plus.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool CurSuitJackSecondThreePlus()
{
    return IsSeat(CurSeat) && IsSuit(CurSuit) && OwnHoldsAtLeast(CurSuit, 3) && OwnRank(CurSuit, 2) >= kJack;
}

} // namespace kestrix
