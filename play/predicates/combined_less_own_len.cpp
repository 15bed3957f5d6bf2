#include "play/predicates/combined_less_own_len.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 CombinedMinusOwnLen(bool useChosen)
{
    const i32 s = useChosen ? ChosenSuit : CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return 0;
    return CombinedSuitLenOf(s) - HeldCount(CurSeat, s);
}

} // namespace kestrix
