// The round-four decider's frame, reached through the round dispatcher at
// the side's fifth call: one call a turn, the sub-decider's bid closed at
// once, the closing step's pass after a notrump start with nothing decided,
// and the side's fifth bid recorded after a bid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bidding/round4_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// 1C 1H 1S, partner's fourth suit 2D.
const std::vector<std::string> kClubsHeartsSpades = {"1C", "P", "1H", "P", "1S", "P", "2D", "P"};

TEST(Round4Decider, ABidIsRecordedAsTheSidesFifthBid)
{
    Round4Marks marks;
    marks.FourthSuit = 'S';
    EXPECT_EQ(NorthsFifthCall("AQ54.K92.KJ43.32", kClubsHeartsSpades, {}, marks), "2H");
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth.Level, '2');
    EXPECT_EQ(fifth.Strain, 'h');
    EXPECT_EQ(fifth.By, 'N');
}

TEST(Round4Decider, NothingDecidedEndsInOnePassAndRecordsNoFifthBid)
{
    // No rule of the decider speaks for a weak hand after partner's new
    // suit: the round's last rule set passes, and the turn still ends in
    // exactly one call.
    const std::vector<std::string> calls = {"1C", "P", "1H", "P", "1S", "P", "2D", "P"};
    EXPECT_EQ(NorthsFifthCall("Q654.92.KJ43.Q2", calls), "P");
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_NE(fifth.By, 'N');
}

TEST(Round4Decider, AfterATransferTheBidOfTheNotrumpLateCallRecordsNoFifthBid)
{
    // 2NT, partner's Texas 4D, 4H, partner's 5C, the side's cue bid marked:
    // the side's notrump auction ends in its late call, which cue-bids the
    // diamond ace; with the transfer done the closing step records no fifth
    // bid, and the seat makes its one call.
    const std::vector<std::string> calls = {"2N", "P", "4D", "P", "4H", "P", "5C", "P"};
    const i32 before = SetUpNorthsFifthCall("KQ4.AQ92.KJ4.AQ2", calls, {}, {});
    TransferDoneF = true;
    MarkSideCueBid();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "5D");
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_NE(fifth.By, 'N');
}

TEST(Round4Decider, PartnersGerberAskIsAnswered)
{
    // 1NT, 2C, 2H, partner's 4C: Gerber, answered by the aces held.
    const std::vector<std::string> calls = {"1N", "P", "2C", "P", "2H", "P", "4C", "P"};
    Round4Marks marks;
    marks.Gerber = 'S';
    EXPECT_EQ(NorthsFifthCall("AQ54.KQ92.KJ4.Q2", calls, {}, marks), "4H") << "one ace";
    EXPECT_EQ(NorthsFifthCall("AQ54.KQ92.AJ4.Q2", calls, {}, marks), "4S") << "two aces";
}

} // namespace
