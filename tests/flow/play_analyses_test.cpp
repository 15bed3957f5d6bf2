#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SideOfNorth(const char* north, const char* south)
{
    PutHandInPlay(1, north);
    PutHandInPlay(3, south);
    CurSeat = 1;
    BidSeat = 1;
    BidLetter = 'N';
    DummyLetter = 'S';
    DealState.TrumpSuit = 2;
    SuitContract = true;
    Auction.Contract = TCallRec{'4', 'h', 'N'};
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarked = {};
}

} // namespace

TEST(StartOfPlayMarks, EstablishableLongSuits)
{
    // A-K-J-x-x opposite x-x-x without the ten: eight cards, three tens-up.
    SideOfNorth("AKJ32.", "654.");
    MarkEstablishableSuits();
    EXPECT_TRUE(LongSuitMarksNS.Suits[1].Marked);
    // K-Q-J-10-x opposite x-x, no ace: seven cards, four tens-up.
    SideOfNorth("KQJT2.", "43.");
    MarkEstablishableSuits();
    EXPECT_TRUE(LongSuitMarksNS.Suits[1].Marked);
    // A short holding is not marked.
    SideOfNorth("A32.", "54.");
    MarkEstablishableSuits();
    EXPECT_FALSE(LongSuitMarksNS.Suits[1].Marked);
}

TEST(StartOfPlayMarks, TenacesFourHonourSuitsAndGuardedHonours)
{
    SideOfNorth("AQJ2..K2.Q32", "543..43.");
    SideSuitMarks = {};
    MarkTenaceSuits();
    EXPECT_TRUE(SideSuitMarks[0][0]);  // North's row, spades
    EXPECT_FALSE(SideSuitMarks[0][2]);
    FourHonourSuits = {};
    SideOfNorth("AKQJ2.", "3.");
    MarkFourHonourSuits();
    EXPECT_TRUE(FourHonourSuits[1]);
    SideOfNorth("..K2.K3", ".");
    SeatSuitMarks = {};
    SeatSuitFlags = {};
    MarkGuardedHonours();
    EXPECT_TRUE(SeatSuitMarkOf(1, 3));  // North's clubs
    EXPECT_TRUE(SeatSuitMarkOf(1, 4));  // diamonds
    EXPECT_EQ(SeatSuitFlags, decltype(SeatSuitFlags){});  // the opponents' flags are left alone
    EXPECT_EQ(ChosenSuit, 4);
}
