#include "bidding/slam/slam_calls.h"

#include "core/doubles.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

void MakePenaltyDouble(bool& decided)
{
    decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

bool SolidSuitWithSideAK()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandRank(s, 4) != kJack) continue;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && HandRank(o, 2) == kKing) return true;
    }
    return false;
}

// The three-card suit picker's preferences come later: it finds none yet.
WideChar PickThreeCardSuit(bool& found)
{
    found = false;
    return ' ';
}

} // namespace kestrix
