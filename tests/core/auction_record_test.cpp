#include <gtest/gtest.h>

#include <string>

#include "core/auction_record.h"
#include "core/seats.h"

using namespace kestrix;

namespace {

std::string Levels(const CallList& calls)
{
    std::string out;
    for (const RecordedCall& c : calls) out += c.Level;
    return out;
}

} // namespace

TEST(AuctionRecord, CallsAreKeptInOrderAndTheNewestCanBeTakenBack)
{
    StartAuctionRecord(false);
    EXPECT_EQ(LastRecordedCall(), nullptr);
    RemoveLastReviewCall();  // nothing to take back
    EXPECT_EQ(RecordedCallCount(), 0);

    SetBidSeatW();
    AddCallToReview('1', 's');
    SetBidSeatN();
    AddCallToReview('P', ' ');
    SetBidSeatE();
    AddCallToReview('D', 'b');
    ASSERT_EQ(RecordedCallCount(), 3);
    EXPECT_EQ(*LastRecordedCall(), (RecordedCall{'E', 'D', 'b'}));

    RemoveLastReviewCall();
    AddCallToReview('R', 'D');
    EXPECT_EQ(Levels(AuctionCalls), "1PR");
}

TEST(AuctionRecord, TheNextDealKeepsThisOneAsThePreviousBoardUnlessItWasAReplay)
{
    StartAuctionRecord(false);
    SetBidSeatS();
    AddCallToReview('1', 'c');
    SettledCalls = 1;

    StartAuctionRecord(true);
    EXPECT_EQ(Levels(PrevAuctionCalls), "1");
    EXPECT_TRUE(AuctionCalls.empty());
    EXPECT_EQ(SettledCalls, 0u);

    AddCallToReview('P', ' ');
    StartAuctionRecord(false);
    EXPECT_TRUE(PrevAuctionCalls.empty());
    EXPECT_TRUE(AuctionCalls.empty());
}

TEST(AuctionRecord, TakingBackASettledCallMovesTheSettledMarkBack)
{
    StartAuctionRecord(false);
    SetBidSeatN();
    AddCallToReview('1', 'h');
    SettledCalls = 1;
    RemoveLastReviewCall();
    EXPECT_EQ(SettledCalls, 0u);
}
