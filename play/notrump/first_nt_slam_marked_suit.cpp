#include "play/notrump/first_nt_slam_marked_suit.h"

#include "play/predicates/play_analyses.h"

namespace kestrix {

i32 FirstNTSlamMarkedSuit()
{
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (NTSlamSuitMark(s)) return s;
    return 0;
}

} // namespace kestrix
