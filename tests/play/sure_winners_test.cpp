#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/sure_winners.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(SureWinners, EachSureWinnerCountsOnce)
{
    // Four aces in South's hand, partner following in each suit: four sure
    // winners, counted once each (1NT needs seven).
    Side("1t", "A2.A2.A2.A2", "3.3.3.3");
    CurSuit = 0;
    EXPECT_TRUE(HasWinnersForContract(3));
    EXPECT_FALSE(HasWinnersForContract(2));
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(BidSeat, 3);
    EXPECT_EQ(CurSuit, 0);
    // Partner's winners count too: North's king under South's ace.
    Side("1t", "A2.A2.A2.A2", "K3.3.3.3");
    EXPECT_TRUE(HasWinnersForContract(2));
    EXPECT_FALSE(HasWinnersForContract(1));
}

TEST(SureWinners, TheCountersAreLeftForTheEntrySeat)
{
    Side("1t", "A2.A2.A2.A2", "3.3.3.3");
    BidSeat = 2;
    CountBidSeatSuits();
    CurSuit = 3;
    HasWinnersForContract(0);
    EXPECT_EQ(BidSeat, 2);
    EXPECT_EQ(CurSuit, 3);
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(HeldSpadeLen, 0);  // East's lengths (East holds nothing here)
}

TEST(SureWinners, PartnersTopRun)
{
    // North A-K-Q-5 of spades: three with eleven cards seen, two with fewer.
    Side("1t", "432...", "AKQ5...");
    SetPlayed("JT9876...");
    CurSuit = 1;
    EXPECT_EQ(PartnerTopRunCount(), 3);
    SetPlayed("JT9...");
    EXPECT_EQ(PartnerTopRunCount(), 2);
    PutHandInPlay(1, "AK...");
    EXPECT_EQ(PartnerTopRunCount(), 1);
    PutHandInPlay(1, "A...");
    EXPECT_EQ(PartnerTopRunCount(), 0);
}

TEST(SureWinners, PartnersTrickAndTheContract)
{
    Side("1t", "A2.A2.A2.A2", "3.3.3.3");
    TrickPos = 1;
    EXPECT_TRUE(PartnerHoldsTrickShortOfContract());
    EXPECT_FALSE(SideHoldsTrickForContract());
    // A suit contract with trumps out: partner's trick is not counted on.
    Side("1s", "A2.A2.A2.A2", "3.3.3.3");
    SetTrick({{4, "H4"}, {1, "H3"}});
    WinningCard = TCardRec{kFour, 2, false, 0, 0, 0, 0, 0, 4};
    TrickPos = 3;
    EXPECT_FALSE(PartnerHoldsTrickShortOfContract());
    // South fourth in notrump: North's king wins the heart trick; two tricks
    // won, the four aces and the trick in progress make seven.
    Side("1t", "A2.A2.A2.A2", "3.3.3.3");
    PlayCounts.TricksNS = 2;
    SetTrick({{4, "H4"}, {1, "HK"}, {2, "H5"}});
    SetPlayed(".K54..");
    WinningCard = TCardRec{kKing, 2, false, 0, 0, 0, 0, 0, 1};
    TrickPos = 4;
    EXPECT_TRUE(SideHoldsTrickForContract());
    PlayCounts.TricksNS = 1;
    EXPECT_FALSE(SideHoldsTrickForContract());
}
