#include <gtest/gtest.h>

#include "core/cursor_scope.h"
#include "core/state.h"

using namespace kestrix;

namespace {

// Moves the cursors and returns early from inside the scope.
i32 ExamineSuitThree()
{
    CursorScope keep(CurSuit, CurSeat);
    CurSuit = 3;
    CurSeat = 4;
    if (keep.Saved<0>() == 1) return CurSuit;
    CurSuit = 2;
    return CurSuit;
}

} // namespace

TEST(CursorScope, PutsBackTheNamedCursorsOnEveryWayOutAndLeavesTheOthers)
{
    CurSuit = 1;
    CurSeat = 2;
    ChosenSuit = 0;
    EXPECT_EQ(ExamineSuitThree(), 3);
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(CurSeat, 2);

    CurSuit = 4;
    EXPECT_EQ(ExamineSuitThree(), 2);
    EXPECT_EQ(CurSuit, 4);

    {
        CursorScope outer(CurSuit);
        CurSuit = 2;
        {
            CursorScope inner(CurSuit, BidLetter);
            CurSuit = 3;
            BidLetter = 'W';
            ChosenSuit = 3;  // not named: stays
        }
        EXPECT_EQ(CurSuit, 2);
    }
    EXPECT_EQ(CurSuit, 4);
    EXPECT_EQ(ChosenSuit, 3);
}
