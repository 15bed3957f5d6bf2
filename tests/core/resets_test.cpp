#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/doubles.h"
#include "flow/resets.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/flow_flags.h"
#include "play/predicates/played_cards.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "ui/user_call_state.h"

using namespace kestrix;

namespace {
// Dirties the state the per-deal reset puts back, as a finished deal leaves it.
void PlayAFakeDeal()
{
    Auction.Contract = {'4', 's', 'D'};
    Auction.LastBid = {'4', 's', 'E'};
    Auction.LastCallNS = {'0', 'b', ' '};
    Auction.FirstBidEW = {'1', 's', 'E'};
    Auction.SavedCallDNS = {'3', 'h', 'N'};
    Auction.DblFactor = 2;
    Auction.StrongTwoOpenedEW = true;
    Auction.DeclarerSeat = 2;
    AgreedStrainNS = 'h';
    GerberAsker = 'N';
    OvercallerEW = 'W';
    Doubler = 'S';
    DoubledContract = {'4', 's', 'E'};
    DbledCall = {'1', 's', 'E'};
    MisBidCall = {'2', 'c', 'S'};
    TkOutDblMade = true;
    JumpBidMade[1] = true;
    PassedHandF[2] = true;
    UncuedSuits[0] = false;
    TurnMode = 2;
    JumpBidAlert = true;
    Gambling3NTAlert = 'N';
    MalowanBidder = 'S';
    PlayCounts.PlayedE = 13;
    PlayedCards[2][1] = {13, 2};
    ShowedOut[1][3] = true;
    LongSuitMarksNS.Any = true;
    PenaltyCard = {5, 3};
    ScoreListCounts[0] = 2;
}
} // namespace

TEST(PerDealReset, PutsTheAuctionRecordBack)
{
    PlayAFakeDeal();
    ResetPerDealState();
    EXPECT_EQ(Auction.Contract, kPassCall);
    EXPECT_EQ(Auction.LastBid, kPassCall);
    EXPECT_EQ(Auction.LastCallNS, kPassCall);
    EXPECT_EQ(Auction.FirstBidEW, kEmptyCall);
    EXPECT_EQ(Auction.SavedCallDNS, kEmptyCall);
    EXPECT_EQ(Auction.DblFactor, 1);
    EXPECT_FALSE(Auction.StrongTwoOpenedEW);
    EXPECT_EQ(Auction.DeclarerSeat, 0);
    // The first store of the sixth bid works again in the new deal.
    SetBidSeatN();
    Auction.Contract = {'2', 'c', 'N'};
    StoreSideSixthBid();
    TCallRec sixth;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth, (TCallRec{'2', 'c', 'N'}));
}

TEST(PerDealReset, PutsTheBiddingMemoryBackToItsNoneValues)
{
    PlayAFakeDeal();
    ResetPerDealState();
    EXPECT_EQ(AgreedStrainNS, 'b');
    EXPECT_EQ(GerberAsker, 'b');
    EXPECT_EQ(OvercallerEW, ' ');
    EXPECT_EQ(Doubler, ' ');
    EXPECT_EQ(DoubledContract, kEmptyCall);
    EXPECT_EQ(DbledCall, (TCallRec{'0', '0', '0'}));
    EXPECT_EQ(MisBidCall, (TCallRec{'0', '0', '0'}));
    EXPECT_FALSE(TkOutDblMade);
    EXPECT_FALSE(JumpBidMade[1]);
    EXPECT_FALSE(PassedHandF[2]);
    EXPECT_TRUE(UncuedSuits[0]);
    EXPECT_EQ(RecordedCallCount(), 0);
    EXPECT_EQ(TurnMode, -1);
    EXPECT_FALSE(JumpBidAlert);
    EXPECT_EQ(Gambling3NTAlert, '0');
    EXPECT_EQ(MalowanBidder, ' ');
}

TEST(PerDealReset, ClearsThePlayStateAndKeepsChicagoScoreCounts)
{
    PlayAFakeDeal();
    Prefs.Chicago = 0;
    ResetPerDealState();
    EXPECT_EQ(PlayCounts.PlayedE, 0);
    EXPECT_EQ(PlayedCards[2][1].Rank, 0);
    EXPECT_FALSE(ShowedOut[1][3]);
    EXPECT_FALSE(LongSuitMarksNS.Any);
    EXPECT_EQ(PenaltyCard.Rank, 0);
    EXPECT_TRUE(PenaltyCard.DrawnF);
    EXPECT_EQ(ScoreListCounts[0], 0);

    PlayAFakeDeal();
    Prefs.Chicago = 1;
    ResetPerDealState();
    EXPECT_EQ(ScoreListCounts[0], 2);
}

TEST(SmallClears, TrickPlayedCardsSignalsAndDoubles)
{
    CurrentTrick[3] = {9, 1};
    CurrentTrick[3].Seat = 2;
    ClearCurrentTrick();
    for (long p = 1; p <= 4; ++p) {
        EXPECT_EQ(CurrentTrick[p].Rank, 0);
        EXPECT_EQ(CurrentTrick[p].Seat, 0);
        EXPECT_TRUE(CurrentTrick[p].DrawnF);
    }
    EXPECT_EQ(TrickPos, 4);

    PlayedCards[4][13] = {2, 4};
    ClearPlayedCards();
    EXPECT_EQ(PlayedCards[4][13].Rank, 0);
    EXPECT_EQ(CurSuit, 4);
    EXPECT_EQ(CurCardIdx, 13);

    FirstPlays[1][1][1] = {13, 1};
    ClearSignalCards();
    EXPECT_EQ(FirstPlays[1][1][1].Rank, 0);
    EXPECT_EQ(CurSeat, 4);
    EXPECT_EQ(CurCardIdx, 3);

    AllTricks.Tricks[13][4] = {5, 2};
    AllTricks.Winner[13] = 3;
    ClearAllTricks();
    EXPECT_EQ(AllTricks.Tricks[13][4].Rank, 0);
    EXPECT_EQ(AllTricks.Winner[13], 0);

    LastTrick[2].DrawnF = true;
    ClearLastTrickDrawn();
    EXPECT_FALSE(LastTrick[2].DrawnF);

    CallFlags[2] = true;
    LastDoubler = 'E';
    OppLetterA = 'N';
    ResetDoubleState();
    EXPECT_FALSE(CallFlags[2]);
    EXPECT_EQ(LastDoubler, '0');
    EXPECT_EQ(OppLetterA, '0');
}
