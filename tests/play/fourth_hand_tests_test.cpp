#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "tests/support/trick_fixture.h"
#include "play/fourth_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(FourthHandTests, RuffByTheTrumpsAlreadyPlayed)
{
    // West, void in diamonds, ruffs at fourth hand: its first ruff is its top
    // trump, its second its lowest.
    const Table t{"4h", 3, {"AK2.43.432.5432", "Q.AJ98.Q98.KQ76", "JT9.KQT.KJT.AJT9", "876543.765.A765."}, "",
                  {{1, "D2"}, {2, "D6"}, {3, "D9"}}, 4};
    SetTable(t);
    FirstPlays = {};
    bool done = false;
    FourthHandRuffRules(done);
    EXPECT_EQ(CursorCardText(), "H7");
    SetTable(t);
    FirstPlays = {};
    FirstPlays[4][2][1] = Hands[4][2][1];
    FourthHandRuffRules(done);
    EXPECT_EQ(CursorCardText(), "H5");
    EXPECT_EQ(WinningCard.Seat, 4);
}

TEST(FourthHandTests, DealtHonoursAndCardsAboveTheLead)
{
    struct Case {
        const char* South;
        bool Want;
    } cases[] = {{"AK.432.5432.5432", true}, {"AQ.5432.5432.432", false}, {"KJT2.543.543.543", true},
                 {"QT32.543.543.543", true}, {"QT3.5432.543.543", false}};
    for (const Case& c : cases) {
        SetTable({"3t", 3, {"", "", c.South, ""}, "", {{4, "H2"}}, 3});
        EXPECT_EQ(StrongDealtHonours(1), c.Want) << c.South;
    }
    // The five of hearts led; South holds the king and nine, partner the
    // queen: 11 - 4 - 3 = 4 cards above it unseen.
    SetTable({"3t", 3, {"2.Q43.5432.5432", "", "AKQ.K92.432.5432", ""}, "", {{4, "H5"}}, 3});
    EXPECT_EQ(UnseenAboveLedCd(), 4);
}
