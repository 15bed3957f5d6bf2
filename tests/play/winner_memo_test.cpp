#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/third_fourth.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/winner_memo.h"

using namespace kestrix;

namespace {

void Win(i32 seat, i32 suit, bool flag)
{
    WinningCard.Seat = seat;
    WinningCard.Suit = suit;
    RecordTrickWinnerMemo(flag);
}

} // namespace

TEST(WinnerMemo, ClearingTheLatestWinnerKeepsTheOneBefore)
{
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    Win(kNorth, kHearts, false);
    EXPECT_EQ(WinnerMemo.Seat, kNorth);
    EXPECT_EQ(PrevWinnerMemo.Suit, 0);  // nothing remembered yet to compare with

    Win(kEast, kSpades, true);
    EXPECT_EQ(WinnerMemo.Seat, kEast);
    EXPECT_EQ(WinnerMemo.Suit, kSpades);
    EXPECT_EQ(PrevWinnerMemo.Suit, kSpades);
    EXPECT_TRUE(PrevWinnerMemo.Flag);

    ClearWinnerMemo();
    EXPECT_EQ(WinnerMemo.Seat, 0);
    EXPECT_EQ(WinnerMemo.Suit, 0);
    EXPECT_EQ(PrevWinnerMemo.Seat, kEast);
    EXPECT_EQ(PrevWinnerMemo.Suit, kSpades);
}
