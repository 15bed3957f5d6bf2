#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/own_side_holdings.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SideHoldingTests, PartnersSequenceAndGuardedHonours)
{
    struct Case {
        const char* North;
        i32 Want;
    } cases[] = {{"2.KQJ4.432.5432", kJack}, {"2.KJ4.432.65432", 0}, {"2.4.5432.765432", kFour}};
    for (const Case& c : cases) {
        SetTable({"3t", 3, {c.North, "", "AKQ.A32.AKQJ.AKQ", ""}, "", {{4, "C2"}}, 3});
        CurSuit = 2;
        EXPECT_EQ(PartnerSequenceLow(), c.Want) << c.North;
    }
    // Q-x-x is guarded once the ace has gone, not before.
    SetTable({"3t", 3, {"", "", "Q32.A32.AKQJ.AKQ", ""}, "A...", {{4, "C2"}}, 3});
    CurSuit = 1;
    EXPECT_TRUE(TopHonourGuarded());
    SetTable({"3t", 3, {"", "", "Q32.A32.AKQJ.AKQ", ""}, "", {{4, "C2"}}, 3});
    CurSuit = 1;
    EXPECT_FALSE(TopHonourGuarded());
    // No development suit: never.
    DevSuit = 0;
    EXPECT_FALSE(DevSuitLedNoHighCards());
    // Four spades: no part score.
    SetTable({"4s", 3, {"2.KQJ4.432.5432", "", "AKQ.A32.AKQJ.AK", ""}, "", {{4, "C2"}}, 3});
    EXPECT_FALSE(SideMasterPartnerWeakPartScore());
}

TEST(TrumpControl, CountsAndControl)
{
    // South holds four trumps with five played: 13 - 4 - 5 = 4 remain.
    SetTable({"4s", 3, {"2.KQJ4.432.5432", "", "AKQJ.A32.AKQ.AK", ""}, "T9876...", {{4, "C2"}}, 3});
    EXPECT_TRUE(HoldsHalfRemainingTrumps());
    // No trumps: the seat's trumps are not all high.
    SetTable({"4s", 3, {"2.KQJ4.432.5432", "", ".A32.AKQJ.AKQ98", ""}, "", {{4, "C2"}}, 3});
    EXPECT_FALSE(OwnTrumpsAllHigh());
    // A-K-Q of clubs and seven trumps in the longer trump hand: ten tricks
    // make four spades.
    SetTable({"4s", 3, {"32.KQJ4.432.5432", "", "AKQJT98.2.AKQ.2", ""}, "", {{4, "D3"}}, 3});
    EXPECT_TRUE(SuitRunMakesContract());
}
