// The suit finders of the defenders' last notrump lead rules, read with
// East on lead at trick 2 after partner's four of hearts won by East's
// king; South declares three notrump, North is the dummy.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(NTDefenceClosingFinders, SuitsAgainstDummysHolding)
{
    struct Row {
        const char* Name;
        const char* Hands[4];
        bool (*Finder)();
        i32 Want;  // the suit found, 0 for none (ChosenSuit then untouched)
    };
    const std::vector<std::pair<i32, const char*>> t1 = {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}};
    const Row rows[] = {
        {"king-third over dummy's jack-third",
         {"KQ5.AJ9.J54.K97", "87632.65.K32.Q8", "AJT9.QT8.AQT.AJ", "4.7.9876.T65432"}, UnbidFreshHonourSuit, kClubs},
        {"no king-third over dummy's queen",
         {"KQ5.AJ9.Q54.K97", "87632.65.K32.Q8", "AJT9.QT8.AJT.AJ", "4.7.9876.T65432"}, UnbidFreshHonourSuit, 0},
        {"a queen doubleton outside CurSuit",
         {"KQ5.AJ9.J54.K97", "87632.65.K32.Q8", "AJT9.QT8.AQT.AJ", "4.7.9876.T65432"}, FindUnbidShortHonourSuit, kDiamonds},
        {"a queen-jack doubleton has the jack second",
         {"KQ5.AJ9.J54.K97", "87632.65.K32.QJ", "AT98.QT8.AQT.A8", "4.7.9876.T65432"}, FindUnbidShortHonourSuit, 0},
        // Dummy's card must beat East's top card there, not only its lowest.
        {"dummy's low singleton major over East's low cards",
         {"5.AJ9.J54.KQ974", "432.8765.K32.T8", "AJT9.QT8.AQT.AJ", "KQ4.7.9876.6532"}, FindDummySingletonOverUsInMajor, kSpades},
        {"dummy's singleton is the ace",
         {"A.AJ9.J54.KQ974", "87632.65.K32.T8", "KJT9.QT8.AQT.AJ", "Q54.7.9876.6532"}, FindDummySingletonOverUsInMajor, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetNTDefence({{r.Hands[0], r.Hands[1], r.Hands[2], r.Hands[3]}, ".K432..", t1, kEast, 2});
        CurSeat = BidSeat = SavedSeat = kEast;
        CurSuit = kHearts;
        ChosenSuit = 0;
        EXPECT_EQ(r.Finder(), r.Want != 0);
        EXPECT_EQ(ChosenSuit, r.Want);
        EXPECT_EQ(CurSeat, kEast);
        EXPECT_EQ(CurSuit, kHearts);
    }
}

TEST(NTDefenceClosingFinders, DummysTenOverEastsJackInItsLongSuit)
{
    // Dummy's long clubs: the ace, king and queen gone (the queen third),
    // dummy left with the ten on top and East with the jack.
    const std::vector<std::pair<i32, const char*>> t1 = {{kSouth, "CA"}, {kWest, "CK"}, {kNorth, "C2"}, {kEast, "C3"}};
    struct Row {
        const char* Name;
        const char* North;
        const char* East;
        const char* Played;
        bool Want;
    };
    const Row rows[] = {
        {"ten over jack after the queen", "K5.A9.T9876.KQ9", "8762.65.J54.T87", "..AKQ32.", true},
        {"the queen not third", "K5.A9.T9876.KQ9", "8762.65.J54.T87", "..AK32.", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetNTDefence({{r.North, r.East, "AQJ4.KQT.4.AJ65", "T93.J8743.Q.432"}, r.Played, t1, kEast, 2});
        CurSeat = BidSeat = SavedSeat = kEast;
        CurSuit = kClubs;
        EXPECT_EQ(JackOverDummyTenInLongSuit(), r.Want);
    }
}
