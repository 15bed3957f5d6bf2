#include <gtest/gtest.h>

#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/declarer.h"
#include "platform/headless/headless_platform.h"
#include "flow/end_of_hand.h"
#include "core/score_sheet.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void ClearCells()
{
    const TCallRec blank{' ', ' ', ' '};
    Auction.FirstBidNS = Auction.FirstBidEW = blank;
    DealState.SecondBidNS = DealState.SecondBidEW = blank;
    Auction.SavedCallANS = Auction.SavedCallAEW = Auction.SavedCallBNS = Auction.SavedCallBEW = blank;
    Auction.SavedCallCNS = Auction.SavedCallCEW = Auction.SavedCallDNS = Auction.SavedCallDEW = blank;
    DbledCall = TCallRec{'0', '0', '0'};
    DoubledContract = blank;
    TransferDoneF = false;
    BlackwoodAsker = 'b';
    DealState.SlamStageNS = DealState.SlamStageEW = ' ';
}

} // namespace

TEST(Declarer, TheFirstOfTheSideToNameTheStrainDeclares)
{
    ClearCells();
    Auction.FirstBidNS = {'1', 'h', 'N'};
    DealState.SecondBidNS = {'4', 'h', 'S'};
    Auction.Contract = {'4', 'h', 'S'};
    DecideDeclarer();
    EXPECT_EQ(Auction.DeclarerSeat, 1);
    EXPECT_EQ(DummyLetter, 'S');
    EXPECT_EQ(BidSeat, 3);  // left at the contract bidder
}

TEST(Declarer, AStrainNoCellHoldsIsDeclaredByTheContractBidder)
{
    ClearCells();
    Auction.FirstBidEW = {'1', 'd', 'E'};
    DealState.SecondBidEW = {'2', 'c', 'W'};
    Auction.Contract = {'3', 't', 'W'};
    DecideDeclarer();
    EXPECT_EQ(Auction.DeclarerSeat, 4);
    EXPECT_EQ(DummyLetter, 'E');
}

TEST(Declarer, ADoubledContractIsDeclaredByItsBidderNotTheDoubler)
{
    ClearCells();
    Auction.FirstBidNS = {'2', 's', 'S'};
    Auction.Contract = {'2', 's', 'D'};
    DoubledContract = {'2', 's', 'S'};
    DecideDeclarer();
    EXPECT_EQ(Auction.DeclarerSeat, 3);
    EXPECT_EQ(DummyLetter, 'N');
}

TEST(Declarer, ATransferCreditsTheNotrumpOpener)
{
    ClearCells();
    Auction.FirstBidNS = {'1', 't', 'N'};
    DealState.SecondBidNS = {'2', 'd', 'S'};
    TransferDoneF = true;
    Auction.Contract = {'4', 'h', 'S'};
    DecideDeclarer();
    EXPECT_EQ(Auction.DeclarerSeat, 1);
    EXPECT_EQ(TransferTarget('d'), 'h');
    EXPECT_EQ(TransferTarget('t'), 'd');
    EXPECT_EQ(TransferTarget('c'), 'b');
}

TEST(Declarer, WhenTheSearchesDisagreeTheFirstToNameTheStrainDeclares)
{
    auto& hp = UseHeadlessPlatform(1);
    ClearCells();
    // A take-out-doubled call in the contract's strain by an opponent makes
    // each search hand the contract to the other partner.
    DbledCall = {'1', 'h', 'E'};
    AuctionCalls = {{'S', '1', 'h'}, {'W', 'P', ' '}, {'N', '2', 'h'}, {'E', 'P', ' '},
                    {'S', 'P', ' '}, {'W', 'P', ' '}};
    Auction.Contract = {'2', 'h', 'N'};
    DecideDeclarer();
    EXPECT_EQ(Auction.DeclarerSeat, 3);
    EXPECT_EQ(DummyLetter, 'N');
    EXPECT_EQ(hp.ultimatums, 0);
}

TEST(Honours, OnlyTheDeclaringSideIsCredited)
{
    ResetRubberScore();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    Auction.DeclarerSeat = 3;
    DealState.TrumpSuit = 2;
    SuitContract = true;
    PutHandInPlay(3, "2.AKQJT.2.2");
    PutHandInPlay(2, "A.98765.A.A");
    PutHandInPlay(1, "K.432.K.K");
    PutHandInPlay(4, "Q..Q.Q");
    ScoreHonours();
    EXPECT_TRUE(HonoursScoredF);
    EXPECT_EQ(AboveLineTotals[0], 150);
    EXPECT_EQ(AboveLineTotals[1], 0);
    // After the honours test every seat's whole dealt hand is back.
    for (i32 seat = 1; seat <= 4; ++seat) EXPECT_EQ(Hands[seat][1][1].Rank, DealtHands[seat][1].Rank);
}

TEST(Honours, FourAcesInNotrumpAndNothingForTheDefenders)
{
    ResetRubberScore();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    Auction.DeclarerSeat = 1;
    DealState.TrumpSuit = 0;
    SuitContract = false;
    PutHandInPlay(1, "A.A.A.A");
    PutHandInPlay(2, "KQJT...");
    PutHandInPlay(3, ".K.K.K");
    PutHandInPlay(4, ".Q.Q.Q");
    ScoreHonours();
    EXPECT_EQ(AboveLineTotals[0], 150);
    EXPECT_EQ(AboveLineTotals[1], 0);
}
