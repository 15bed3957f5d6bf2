// Doubles and redoubles of the computer seats.
#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/seats.h"
#include "tests/support/bidding_fixture.h"
#include "core/auction_record.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East opened 1H; the seat to act is South.
void AfterEastOpened()
{
    FreshDeal(2);
    ActAs(2);
    Auction.NewLevel = '1';
    WideChar h = 'h';
    MakeBid(h);
    ActAs(3);
    NoteOpponentLetters();
}

} // namespace

TEST(Doubles, APlainDoubleMarksTheContractAndTheFactor)
{
    AfterEastOpened();
    MakeDoubleCall();
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_EQ(Auction.DblFactor, 2);
    EXPECT_EQ(Auction.Contract.By, 'D');
    EXPECT_EQ(LastDoubler, 'S');
    EXPECT_TRUE(CallFlags[0]);
    EXPECT_EQ(Auction.LastCallNS.By, 'D');
}

TEST(Doubles, ADoubleOfADoubledContractBecomesARedouble)
{
    AfterEastOpened();
    MakeDoubleCall();  // South doubles East's 1H
    ActAs(2);          // East wants to double again
    CallFlags.fill(false);
    CallFlags[1] = true;
    NoteOpponentLetters();
    MakeDoubleCall();
    EXPECT_EQ(LastCallText(), "XX");
    EXPECT_EQ(Auction.DblFactor, 4);
    EXPECT_EQ(Auction.Contract.By, 'Z');
    EXPECT_EQ(Doubler, 'E');
}

TEST(Doubles, PartnersBidIsNotDoubled)
{
    AfterEastOpened();
    ActAs(4);  // West, East's partner
    const i32 before = RecordedCallCount();
    MakeDoubleCall();
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_EQ(Auction.DblFactor, 1);
}

TEST(Doubles, TheFactorNeverPassesFour)
{
    Auction.DblFactor = 4;
    DoubleTheFactor();
    EXPECT_EQ(Auction.DblFactor, 4);
    Auction.DblFactor = 1;
    DoubleTheFactor();
    EXPECT_EQ(Auction.DblFactor, 2);
}

TEST(Doubles, ATakeoutDoubleAsTheSidesFirstActionWritesTheDoublerIntoTheFirstBidCell)
{
    AfterEastOpened();
    MakeDoubleCall();
    EXPECT_EQ(Auction.FirstBidNS.By, 'S');
}

TEST(Doubles, OpponentLettersOfTheSeatToAct)
{
    ActAs(1);
    NoteOpponentLetters();
    EXPECT_EQ(OppLetterA, 'E');
    ActAs(4);
    NoteOpponentLetters();
    EXPECT_EQ(OppLetterA, 'N');
}
