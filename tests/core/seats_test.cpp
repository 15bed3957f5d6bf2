#include <gtest/gtest.h>

#include "core/seats.h"
#include "core/sides.h"
#include "flow/flow_flags.h"
#include "core/prefs.h"

using namespace kestrix;

TEST(Conversions, SeatLettersBothWaysWithErrorValues)
{
    struct Row { WideChar letter; i32 seat; };
    const Row rows[] = {{'N', 1}, {'E', 2}, {'S', 3}, {'W', 4}};
    for (const Row& r : rows) {
        EXPECT_EQ(LetterToSeat(r.letter), r.seat) << r.letter;
        EXPECT_EQ(SeatToLetter(r.seat), r.letter) << r.seat;
    }
    for (WideChar bad : {' ', 'n', 'D', 'Z', '0', 'b'}) EXPECT_EQ(LetterToSeat(bad), 0) << bad;
    // The error letter is the digit zero, not a blank.
    for (i32 bad : {0, 5, -1, 99}) EXPECT_EQ(SeatToLetter(bad), '0') << bad;
}

TEST(Conversions, StrainLettersBothWaysWithErrorValues)
{
    struct Row { WideChar letter; i32 suit; };
    const Row rows[] = {{'t', 0}, {'s', 1}, {'h', 2}, {'c', 3}, {'d', 4}};
    for (const Row& r : rows) {
        EXPECT_EQ(LetterToSuit(r.letter), r.suit) << r.letter;
        EXPECT_EQ(SuitToLetter(r.suit), r.letter) << r.suit;
    }
    // A pass's strain, a blank cell and 'p' read as no suit.
    for (WideChar bad : {'b', ' ', 'p', 'S', 'D', '0'}) EXPECT_EQ(LetterToSuit(bad), -1) << bad;
    for (i32 bad : {-1, 5, 14}) EXPECT_EQ(SuitToLetter(bad), 'b') << bad;
}

TEST(Partners, PartnerSeatReadsTheCursorAndPartnerLetterTheSeatToAct)
{
    const i32 partnerSeat[] = {0, 3, 4, 1, 2};
    const WideChar partnerLetter[] = {'0', 'S', 'W', 'N', 'E'};
    for (i32 s = 1; s <= 4; ++s) {
        CurSeat = s;
        BidSeat = s % 4 + 1;  // a different seat: PartnerSeat must not read it
        EXPECT_EQ(PartnerSeat(), partnerSeat[s]);
        BidSeat = s;
        CurSeat = s % 4 + 1;
        EXPECT_EQ(PartnerLetter(), partnerLetter[s]);
    }
}

TEST(SeatToAct, SettersWriteSeatLetterEvalSeatAndTurnFlags)
{
    EastTurnF = false;
    InputErrCount = 5;
    SetBidSeatE();
    EXPECT_EQ(BidSeat, 2);
    EXPECT_EQ(BidLetter, 'E');
    EXPECT_EQ(EvalSeat, 2);
    EXPECT_TRUE(EastTurnF);
    EXPECT_EQ(InputErrCount, 0);

    InputErrCount = 3;
    SetBidSeatN();
    EXPECT_EQ(BidLetter, 'N');
    EXPECT_EQ(EvalSeat, 1);
    EXPECT_TRUE(EastTurnF);  // unchanged by North
    EXPECT_EQ(InputErrCount, 0);

    SetBidSeatW();
    EXPECT_EQ(BidSeat, 4);
    EXPECT_FALSE(EastTurnF);
}

TEST(SeatToAct, SouthKeepsTheErrorCountWhileTheBiddingBoxIsDrawn)
{
    Prefs.VisualBd = 1;
    InputErrCount = 4;
    SetBidSeatS();
    EXPECT_EQ(BidSeat, 3);
    EXPECT_EQ(BidLetter, 'S');
    EXPECT_EQ(InputErrCount, 4);

    Prefs.VisualBd = 0;
    SetBidSeatS();
    EXPECT_EQ(InputErrCount, 0);
}

TEST(Dummy, FromContractAndFromDoubledContract)
{
    Auction.Contract = {'4', 's', 'E'};
    WideChar declarer = 'x';
    SetDummyFromContract(true, declarer);
    EXPECT_EQ(DummyLetter, 'W');
    EXPECT_EQ(declarer, 'x');  // left to the caller
    SetDummyFromContract(false, declarer);
    EXPECT_EQ(DummyLetter, 'E');
    EXPECT_EQ(declarer, 'W');

    // A doubled cell holds no seat letter: nothing changes.
    Auction.Contract = {'4', 's', 'D'};
    DummyLetter = 'q';
    declarer = 'x';
    SetDummyFromContract(false, declarer);
    EXPECT_EQ(DummyLetter, 'q');
    EXPECT_EQ(declarer, 'x');

    DoubledContract = {'4', 's', 'N'};
    SetDummyFromDoubledContract(true, declarer);
    EXPECT_EQ(declarer, 'N');
    EXPECT_EQ(DummyLetter, 'S');
    SetDummyFromDoubledContract(false, declarer);
    EXPECT_EQ(declarer, 'S');
    EXPECT_EQ(DummyLetter, 'N');
    EXPECT_EQ(DummySeat(), 1);
}

TEST(Dummy, DefenderTestUsesTheSeatToActAndItsPartner)
{
    DummyLetter = 'N';
    SetBidSeatS();
    EXPECT_FALSE(BidSeatIsDefender());
    SetBidSeatN();
    EXPECT_FALSE(BidSeatIsDefender());
    SetBidSeatE();
    EXPECT_TRUE(BidSeatIsDefender());
}

// North-South hold the contract; West forecasts its declarer.
TEST(ProspectiveDeclarer, TheFirstOpponentToNameTheStrainDeclares)
{
    DbledCall = {'0', '0', '0'};
    DoubledContract = kEmptyCall;
    Auction.FirstBidNS = {'1', 'h', 'N'};
    DealState.SecondBidNS = {'4', 'h', 'S'};
    Auction.Contract = {'4', 'h', 'S'};
    SetBidSeatW();
    EXPECT_EQ(ProspectiveDeclarer(), 'N');
    EXPECT_EQ(DummyLetter, 'S');
    // West sits on North's right, so West's partner East leads.
    EXPECT_TRUE(PartnerWouldLead());
    SetBidSeatE();
    EXPECT_FALSE(PartnerWouldLead());
    SetBidSeatW();
    SetBidSeatS();  // from North-South's own view nothing matches: the bidder declares
    EXPECT_EQ(ProspectiveDeclarer(), 'S');

    // A strain never named by the side: the bidder declares.
    SetBidSeatE();
    Auction.Contract = {'3', 't', 'S'};
    EXPECT_EQ(ProspectiveDeclarer(), 'S');
    EXPECT_EQ(DummyLetter, 'N');
    // Declarer South: West is on lead, so East's partner leads.
    EXPECT_TRUE(PartnerWouldLead());
}

TEST(ProspectiveDeclarer, TakeOutDoubledStrainSlamAndDoubledNotrumpCases)
{
    // The strain of the call doubled for take-out decides first.
    DoubledContract = kEmptyCall;
    Auction.FirstBidNS = Auction.FirstBidEW = kEmptyCall;
    DealState.SecondBidNS = DealState.SecondBidEW = kEmptyCall;
    DbledCall = {'1', 'c', 'E'};
    Auction.Contract = {'2', 'c', 'N'};
    SetBidSeatW();
    EXPECT_EQ(ProspectiveDeclarer(), 'S');
    EXPECT_EQ(DummyLetter, 'N');

    // A slam in the strain partner opened: the doubled cell's bidder decides.
    DbledCall = {'0', '0', '0'};
    Auction.FirstBidNS = {'1', 's', 'N'};
    Auction.Contract = {'6', 's', 'S'};
    SetBidSeatE();
    DoubledContract = {'5', 's', 'N'};
    EXPECT_EQ(ProspectiveDeclarer(), 'S');
    EXPECT_EQ(DummyLetter, 'N');
    DoubledContract = kEmptyCall;
    EXPECT_EQ(ProspectiveDeclarer(), 'N');
    EXPECT_EQ(DummyLetter, 'S');

    // A doubled notrump part-score: the bidder kept in the doubled cell declares.
    Auction.FirstBidEW = {'1', 'd', 'E'};
    DbledCall = {'1', 't', 'E'};
    Auction.Contract = {'2', 't', 'D'};
    DoubledContract = {'2', 't', 'W'};
    DealState.RoundNS = 1;
    SetBidSeatN();
    EXPECT_EQ(ProspectiveDeclarer(), 'W');
    EXPECT_EQ(DummyLetter, 'E');
}
