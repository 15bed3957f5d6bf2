#include "play/predicates/pick_sequence_card_over_dummy.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PickSequenceCardOverDummy()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || WinningCard.Suit != LedSuitOfTrick()) return false;
    const i32 above = DummyRank(CurSuit, 1) + 1;
    for (i32 k = 1; k <= 5; ++k) {
        if (OwnRank(CurSuit, k) != above) continue;
        i32 low = k;
        while (low < 5 && OwnRank(CurSuit, low + 1) != 0 && OwnRank(CurSuit, low + 1) == OwnRank(CurSuit, low) - 1)
            ++low;
        CurCardIdx = low;
        return true;
    }
    return false;
}

} // namespace kestrix
