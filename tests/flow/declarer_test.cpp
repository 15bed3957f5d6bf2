#include <gtest/gtest.h>

#include <vector>

#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/declarer.h"
#include "platform/headless/headless_platform.h"
#include "flow/end_of_hand.h"
#include "flow/trick_loop.h"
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

// The search of the side's recorded cells, as the rules that ask it use it:
// the bidder's seat is the one searched from.
TEST(Declarer, TheSearchOfTheRecordedCells)
{
    struct Row {
        const char* name;
        void (*cells)();
        TCallRec contract;
        WideChar declarer, dummy;
    };
    const Row rows[] = {
        {"the first cell in the strain decides",
         [] {
             Auction.FirstBidNS = {'1', 'h', 'N'};
             DealState.SecondBidNS = {'4', 'h', 'S'};
         },
         {'4', 'h', 'S'}, 'N', 'S'},
        {"a strain no cell holds stays with the contract bidder",
         [] {
             Auction.FirstBidEW = {'1', 'd', 'E'};
             DealState.SecondBidEW = {'2', 'c', 'W'};
         },
         {'3', 't', 'W'}, 'W', 'E'},
        {"a doubled contract is searched from its bidder, not the doubler",
         [] {
             Auction.FirstBidNS = {'2', 's', 'S'};
             DoubledContract = {'2', 's', 'S'};
         },
         {'2', 's', 'D'}, 'S', 'N'},
        {"a transfer credits the notrump opener",
         [] {
             Auction.FirstBidNS = {'1', 't', 'N'};
             DealState.SecondBidNS = {'2', 'd', 'S'};
             TransferDoneF = true;
         },
         {'4', 'h', 'S'}, 'N', 'S'},
    };
    for (const Row& r : rows) {
        ClearCells();
        r.cells();
        Auction.Contract = r.contract;
        const WideChar bidder = r.contract.By == 'D' ? DoubledContract.By : r.contract.By;
        SetBidSeatBySeat(LetterToSeat(bidder));
        WideChar letter = ' ';
        bool bidderDeclares = false;
        EXPECT_EQ(FindDeclarer(letter, bidderDeclares), r.declarer) << r.name;
        EXPECT_EQ(DummyLetter, r.dummy) << r.name;
    }
    EXPECT_EQ(TransferTarget('d'), 'h');
    EXPECT_EQ(TransferTarget('t'), 'd');
    EXPECT_EQ(TransferTarget('c'), 'b');
}

// The declarer of the deal is the first of the contract side to name the
// strain in the auction's calls, also where the recorded cells hand the
// contract to the other partner (the rows marked so) or where searches of
// them from either partner disagree.
TEST(Declarer, TheAuctionsCallsDecideOverTheRecordedCells)
{
    auto& hp = UseHeadlessPlatform(1);
    struct Row {
        const char* name;
        void (*cells)();
        std::vector<RecordedCall> calls;
        TCallRec contract;
        i32 declarer;
        bool cellsGiveOther = true;
    };
    const Row rows[] = {
        {"the notrump opener's transfer credit against responder's own spades",
         [] {
             Auction.FirstBidNS = {'1', 't', 'N'};
             DealState.SecondBidNS = {'2', 'd', 'S'};
             TransferDoneF = true;
         },
         {{'N', '1', 't'}, {'E', 'P', ' '}, {'S', '2', 'd'}, {'W', 'P', ' '}, {'N', '2', 'h'}, {'E', 'P', ' '},
          {'S', '3', 's'}, {'W', 'P', ' '}, {'N', '4', 's'}, {'E', 'P', ' '}, {'S', 'P', ' '}, {'W', 'P', ' '}},
         {'4', 's', 'N'}, 3},
        {"the unusual notrump recorded as the overcaller's clubs",
         [] { Auction.FirstBidEW = {'2', 'c', 'E'}; },
         {{'S', 'P', ' '}, {'W', 'P', ' '}, {'N', '2', 's'}, {'E', '2', 't'}, {'S', 'P', ' '}, {'W', '3', 'd'},
          {'N', 'P', ' '}, {'E', '3', 'h'}, {'S', 'P', ' '}, {'W', '4', 'c'}, {'N', 'P', ' '}, {'E', '5', 'c'},
          {'S', 'P', ' '}, {'W', 'P', ' '}, {'N', 'P', ' '}},
         {'5', 'c', 'E'}, 4},
        {"an opponent's take-out-doubled call in the strain",
         [] { DbledCall = {'1', 'h', 'E'}; },
         {{'S', '1', 'h'}, {'W', 'P', ' '}, {'N', '2', 'h'}, {'E', 'P', ' '}, {'S', 'P', ' '}, {'W', 'P', ' '}},
         {'2', 'h', 'N'}, 3, false},
        {"a doubled contract whose bidder did not name the strain first",
         [] {
             Auction.FirstBidNS = {'2', 's', 'N'};
             DoubledContract = {'4', 's', 'N'};
         },
         {{'S', '1', 's'}, {'W', 'P', ' '}, {'N', '4', 's'}, {'E', 'D', 'b'}, {'S', 'P', ' '}, {'W', 'P', ' '},
          {'N', 'P', ' '}},
         {'4', 's', 'D'}, 3},
    };
    for (const Row& r : rows) {
        ClearCells();
        r.cells();
        AuctionCalls = r.calls;
        Auction.Contract = r.contract;
        Auction.DeclarerSeat = 0;
        const WideChar bidder = r.contract.By == 'D' ? DoubledContract.By : r.contract.By;
        SetBidSeatBySeat(LetterToSeat(bidder));
        WideChar letter = ' ';
        bool bidderDeclares = false;
        const WideChar found = FindDeclarer(letter, bidderDeclares);
        if (r.cellsGiveOther) {
            ASSERT_NE(LetterToSeat(found), r.declarer) << r.name;
        }

        DecideDeclarer();
        EXPECT_EQ(Auction.DeclarerSeat, r.declarer) << r.name;
        EXPECT_EQ(DummyLetter, SeatToLetter((r.declarer + 1) % 4 + 1)) << r.name;
        EXPECT_EQ(BidSeat, LetterToSeat(bidder)) << r.name;  // left at the contract bidder
    }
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
