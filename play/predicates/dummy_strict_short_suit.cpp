#include "play/predicates/dummy_strict_short_suit.h"

namespace kestrix {

i32 DummyStrictShortSuit()
{
    const i32 len[5] = {0, CountedSpadeLen, CountedHeartLen, CountedClubLen, CountedDiamondLen};
    for (i32 s = 1; s <= 4; ++s) {
        bool strict = true;
        for (i32 t = 1; t <= 4; ++t)
            if (t != s && len[t] <= len[s]) strict = false;
        if (strict) return s;
    }
    return 0;
}

} // namespace kestrix
