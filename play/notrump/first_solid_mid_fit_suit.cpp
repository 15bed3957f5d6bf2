#include "play/notrump/entries.h"

#include "core/state.h"

namespace kestrix {

// The first suit marked among the side's four-honour suits, tried spades,
// hearts, diamonds, then clubs; 0 for none.
i32 FirstSolidMidFitSuit()
{
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (FourHonourSuits[s]) return s;
    return 0;
}

} // namespace kestrix
