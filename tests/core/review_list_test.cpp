#include <gtest/gtest.h>

#include "core/seats.h"
#include "ui/review_list.h"

using namespace kestrix;

TEST(ReviewList, BeforeTheFirstCallTheLastNodeIsTheBlankSentinel)
{
    BidListHead = NewCallNode();
    BidListCount = 1;
    TReviewBidRec* last = LastBidNode();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Key, 0);
    EXPECT_EQ(last->By, ' ');
    EXPECT_EQ(last->Level, ' ');
    RemoveLastReviewCall();  // nothing to remove
    EXPECT_EQ(BidListCount, 1);
    EXPECT_EQ(LastBidNode(), BidListHead);
}

TEST(ReviewList, CallsGetAscendingKeysAndUndoFreesTheNewestKey)
{
    BidListHead = NewCallNode();
    BidListCount = 1;
    SetBidSeatW();
    AddCallToReview('1', 's');
    SetBidSeatN();
    AddCallToReview('P', ' ');
    SetBidSeatE();
    AddCallToReview('D', 'b');
    EXPECT_EQ(BidListCount, 4);
    TReviewBidRec* last = LastBidNode();
    EXPECT_EQ(last->Key, 3);
    EXPECT_EQ(last->By, 'E');
    EXPECT_EQ(last->Level, 'D');
    EXPECT_EQ(last->Strain, 'b');

    RemoveLastReviewCall();
    EXPECT_EQ(BidListCount, 3);
    EXPECT_EQ(LastBidNode()->Level, 'P');
    SetBidSeatE();
    AddCallToReview('R', 'D');
    EXPECT_EQ(LastBidNode()->Key, 3);
    EXPECT_EQ(LastBidNode()->Level, 'R');

    // Walk the list in call order.
    std::string seen;
    for (TReviewBidRec* n = BidListHead->Next; n; n = n->Next) seen += n->Level;
    EXPECT_EQ(seen, "1PR");
}

TEST(ReviewList, AnExistingKeyIsNotAddedTwice)
{
    BidListHead = NewCallNode();
    BidListCount = 1;
    SetBidSeatS();
    AddCallToReview('1', 'c');
    BidListCount = 1;  // the key of the first call again
    AddCallToReview('2', 'c');
    EXPECT_EQ(BidListCount, 1);
    EXPECT_EQ(BidListHead->Next->Level, '1');
    EXPECT_EQ(BidListHead->Next->Next, nullptr);
}
