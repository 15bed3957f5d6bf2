#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/second_hand/pending_following_rules.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; East, to play, looks at its spades against the dummy's.
void SetEastAgainstDummy(const char* call, const char* north, const char* east, const char* played = "")
{
    SetTable({call, 3, {north, east, "", ""}, played, {{3, "H2"}}, 2});
    CurSuit = kSpades;
}

} // namespace

TEST(DummyHoldingTests, GuardedKingOrRuff)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-x in notrump", "3t", "K4.5432.5432.432", true},
        {"K-x in a suit contract", "4h", "K4.5432.5432.432", true},
        {"a singleton in notrump", "3t", "4.65432.5432.432", false},
        {"a singleton with five trumps", "4h", "4.65432.5432.432", true},
        {"a singleton with three trumps and no safe suit", "4h", "4.432.765432.432", false},
    };
    for (const Case& c : cases) {
        SetEastAgainstDummy(c.Call, c.North, "AQ2.K6.AQJ.9876");
        EXPECT_EQ(DummyGuardedKingOrRuff(), c.Want) << c.Name;
    }
}

TEST(DummyHoldingTests, HoldingsOverTheDummy)
{
    SetEastAgainstDummy("4h", "QT3.5432.K32.432", "AJ95.K6.AQJ4.98");
    EXPECT_TRUE(AJ9OverDummyQ10());
    EXPECT_FALSE(AKOverDummyQueen());
    EXPECT_TRUE(AQJxOverDummyKxx());  // clubs
    CurSuit = kClubs;
    EXPECT_FALSE(AQJxOverDummyKxx());  // not the suit examined
    CurSuit = kSpades;
    EXPECT_TRUE(DummySecondBelowOwn());

    // A card above the dummy's top is still out, until only the ace was.
    SetEastAgainstDummy("4h", "A43.5432.K32.432", "KJ95.K6.AQJ4.98");
    EXPECT_FALSE(CardAboveDummyTopOut());
    SetEastAgainstDummy("4h", "Q43.5432.K32.432", "J95.K6.AQJ4.98", "AK...");
    EXPECT_FALSE(CardAboveDummyTopOut());
    SetEastAgainstDummy("4h", "Q43.5432.K32.432", "J95.K6.AQJ4.98", "A...");
    EXPECT_TRUE(CardAboveDummyTopOut());

    SetEastAgainstDummy("3t", "K.5432.5432.5432", "AJ95.K6.AQJ4.98");
    EXPECT_TRUE(DummySingletonKing());
    EXPECT_EQ(CurSeat, kEast);
}
