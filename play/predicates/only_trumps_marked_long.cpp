#include "play/predicates/only_trumps_marked_long.h"

#include "core/play_state.h"
#include "core/state.h"

namespace kestrix {

bool OnlyTrumpsMarkedLong()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !LongSuitMarked[t]) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && LongSuitMarked[s]) return false;
    return true;
}

} // namespace kestrix
