#include "tests/support/openers_third_call_fixture.h"

#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "flow/resets.h"

namespace kestrix::test {

void SetUpOpenersThirdCall(const std::string& hand, const std::vector<std::string>& calls,
                           const std::vector<ConvSetting>& convs, const SideMarks& marks)
{
    ResetDoubleState();
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1}, {"GerberF", 0}, {"ACOLF", 0},
              {"HerbF", 0}, {"SplinterF", 0}, {"Forcing1NTF", 0}, {"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}});
    SetConvs(convs);
    const i32 seat = SetUpTurn(hand, 1, calls);
    EXPECT_EQ(seat, 1) << "North acts";
    EXPECT_EQ(SideRound(), 4) << "the side's fifth call";
    if (marks.Agreed != 'b') SetSideAgreedSuit(marks.Agreed);
    if (marks.CallFlag) SetSideCallFlag();
    if (marks.SideFlag) SetSideFlag(true);
    if (marks.JumpBid) MarkSideJumpBid();
    if (marks.TwoOverOne) MarkSideTwoOverOne();
    ReverseMade = marks.Reverse;
    PassChosenF = false;
}

} // namespace kestrix::test
