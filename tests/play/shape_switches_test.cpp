#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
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
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(ShapeSwitches, PartnersSingletons)
{
    Side("4h", "32..32.32", "5.54.54.5");
    ChosenSuit = 0;
    EXPECT_TRUE(LastPartnerSideSingleton(CurSeat));
    EXPECT_EQ(ChosenSuit, 4);  // spades and diamonds: the last
    ChosenSuit = 0;
    EXPECT_FALSE(LastVoidPartnerSingleton());
    PutHandInPlay(3, "32..32.");
    EXPECT_TRUE(LastVoidPartnerSingleton());
    EXPECT_EQ(ChosenSuit, 4);
}

TEST(ShapeSwitches, SwitchingToTheOtherSuit)
{
    Side("4h", "32.A..32", "5.54.54.5");
    ChosenSuit = 4;
    EXPECT_FALSE(SwitchToOtherHeldSuit(true));  // three suits held
    EXPECT_EQ(ChosenSuit, 2);                   // the trump suit set first
    PutHandInPlay(3, "32...32");
    ChosenSuit = 4;
    EXPECT_TRUE(SwitchToOtherHeldSuit(false));
    EXPECT_EQ(ChosenSuit, 1);
    CurSuit = 1;
    EXPECT_EQ(LastOtherHeldSuit(0), 4);
    PutHandInPlay(3, "32...");
    EXPECT_EQ(LastOtherHeldSuit(0), 0);
    EXPECT_EQ(LastOtherHeldSuit(3), 3);

    // The only other suit, long for the side, its lowest card under the top
    // of the suit left.
    Side("3t", "K32...6543", "54...AKQ");
    CountBidSeatSuits();
    CurSeat = 3;
    MarkLongSuit(4);
    CurSuit = 1;
    i32 orig = 0;
    EXPECT_TRUE(SwitchToSingleOtherSuit(orig));
    EXPECT_EQ(orig, 1);
    EXPECT_EQ(CurSuit, 4);
    EXPECT_EQ(ChosenSuit, 4);
    CurSuit = 4;
    EXPECT_FALSE(SwitchToSingleOtherSuit(orig));  // diamonds left: spades are not long
    EXPECT_EQ(CurSuit, 4);
}

TEST(ShapeSwitches, LongSuitsAndExclusions)
{
    // South to play: the dummy's four clubs with the jack third.
    Side("3t", "32.32.T98.32", "54.54.KQJ2.5");
    CurSuit = 1;
    LongHonourSuit = 0;
    EXPECT_TRUE(FindLongSuitFourthHonour(2, false));
    EXPECT_EQ(CurSuit, 3);
    EXPECT_EQ(LongHonourSuit, 3);
    // The dummy to play reads BidSeat's lengths and South's third club, the
    // ten: enough only when the ten counts.
    Side("3t", "32.32.QJT.32", "54.54.5432.5");
    SeatToPlay(1);
    CurSuit = 1;
    EXPECT_FALSE(FindLongSuitFourthHonour(2, false));
    EXPECT_EQ(CurSuit, 1);
    EXPECT_TRUE(FindLongSuitFourthHonour(2, true));
    EXPECT_EQ(CurSuit, 3);

    CurSuit = 2;
    EXPECT_TRUE(IsSuitExcludedElseRestore(1, 3, 0, 0, 3, 0));  // the third value names clubs
    CurSuit = 2;
    EXPECT_FALSE(IsSuitExcludedElseRestore(1, 3, 1, 2, 0, 4));
    EXPECT_EQ(CurSuit, 1);
}

TEST(ShapeSwitches, KeepingTheNotedDefenceSuit)
{
    Side("4s", "", "");
    PutHandInPlay(4, "AQT9.3.3.3");
    SeatToPlay(4);
    DefSuitSlots = {};
    DefSuitSlotOf(4) = 1;
    DefSuitSlotOf(2) = 1;
    SetPlayed("K...");
    EXPECT_TRUE(KeepNotedDefenceSuit());
    PutHandInPlay(4, "AQT8.3.3.3");
    EXPECT_FALSE(KeepNotedDefenceSuit());
    PutHandInPlay(4, "AQT9.3.3.3");
    DefSuitSlotOf(2) = 2;
    EXPECT_FALSE(KeepNotedDefenceSuit());
}
