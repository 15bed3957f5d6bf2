#include <gtest/gtest.h>

#include "play/second_hand/dummy_second_card.h"
#include "play/predicates/following_play_tests.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Prepare(const Table& t)
{
    SetTable(t);
    ClearPlayRuleMemory();
    SetCombinedLengths(t.Seat);
    DummyShape = TDummyShapeRec{};
    ChosenSuit = 0;
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

// West leads to the dummy (North) at second hand; South declares.
TEST(DummySecondHoldingTests, SuitScansNameTheFirstSuitFound)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* North;
        const char* South;
        bool Want;
        i32 Suit;
    } cases[] = {
        {"declarer's ace-king-small, dummy short and low", FindPartnerAKxSuit, "T2.J54.KQ98.6543", "AK5.A32.A2.AKQJ2",
         true, kSpades},
        {"declarer's ace-king-small opposite the dummy's queen: none", FindPartnerAKxSuit, "Q2.J54.KQ98.6543",
         "AK5.A32.A2.AKQJ2", false, 0},
        {"the dummy's long ace opposite queen-jack-small", FindAceLongOppositeQJx, "2.A654.KQ98.6543",
         "AK5.QJ2.A32.AKQJ", true, kHearts},
        {"declarer's king-queen opposite the dummy's ace: none", FindPartnerKQLongSuit, "T2.J54.KQ98.A543", "AK5.A3.A2.KQJ82",
         false, 0},
        {"declarer's king-queen five long opposite three", FindPartnerKQLongSuit, "T2.J54.98.76543", "AK5.A3.A2.KQJ82",
         true, kDiamonds},
        {"declarer's ace-king doubleton, the dummy's queen third", FindPartnerAKDoubletonDummyQ, "Q32.J54.98.7654",
         "AK.A32.A2.KQJ82", true, kSpades},
    };
    for (const Case& c : cases) {
        Prepare({"3t", 3, {c.North, "J976.K93.5432.AK", c.South, "543.862.76.87"}, "", {{4, "C7"}}, 1});
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Suit) << c.Name;
    }
}

TEST(DummySecondHoldingTests, EightCardFitStopsAtTheFirstSuit)
{
    // Spades and hearts both qualify: the scan stops at spades, and at the
    // three level it names no suit.
    Prepare({"3t", 3, {"A865.K854.2.8765", "Q72.Q72.KQJ9.AKQ", "KJ32.AJ32.A8.432", "T94.T96.T76543.J"}, "",
           {{4, "C3"}}, 1});
    EXPECT_TRUE(FindEightFitQueenOut());
    EXPECT_EQ(ChosenSuit, 0);
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(DummySecondHoldingTests, FiveTensAndBetterAmongTheTopFive)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"exactly five", "AKQ2.J54.98.6543", "JT32.A32.A2.AKQJ", true},
        {"six", "AKQ9.J54.98.6543", "JT32.A32.A2.AKQJ", false},
        {"four", "AK32.J54.98.6543", "JT32.A32.A2.AKQJ", false},
    };
    for (const Case& c : cases) {
        Prepare({"3t", 3, {c.North, "876.K93.5432.AK", c.South, "54.862.76.87"}, "", {{4, "S4"}}, 1});
        EXPECT_EQ(FiveNinesUpInSuit(), c.Want) << c.Name;
    }
}

TEST(FollowingPlayTests, RightHandOpponentsOnlySuit)
{
    // West is the right-hand opponent of North; it has shown out of hearts
    // and clubs. In notrump a third suit is needed; with spades trumps
    // diamonds is the one suit left to it.
    Prepare({"3t", 3, {"AKQ2.J54.98.6543", "876.K93.5432.AK", "JT3.A32.A2.AKQJ2", "954.86.76.987"}, "", {{4, "D7"}}, 1});
    ShowedOutOf(kWest, kHearts) = true;
    ShowedOutOf(kWest, kClubs) = true;
    EXPECT_EQ(SoleSuitRhoHolds(), 0);
    Prepare({"4s", 3, {"AKQ2.J54.98.6543", "876.K93.5432.AK", "JT3.A32.A2.AKQJ2", "954.86.76.987"}, "", {{4, "D7"}}, 1});
    ShowedOutOf(kWest, kHearts) = true;
    ShowedOutOf(kWest, kClubs) = true;
    EXPECT_EQ(SoleSuitRhoHolds(), kDiamonds);
    ShowedOutOf(kWest, kDiamonds) = true;
    EXPECT_EQ(SoleSuitRhoHolds(), 0);
}

TEST(FollowingPlayTests, MasterDoubletonSuitSkipsTrumpsAndLongFits)
{
    // North (declarer's partner side) holds the ace doubleton of hearts
    // and of spades; spades are trumps, so hearts is found.
    Prepare({"4s", 1, {"A2.A5.98765.6543", "876.K9.5432.AK", ".43.A32.AKQJ432", "KQJT954.QJT87..T"}, "",
           {{4, "C7"}}, 1});
    EXPECT_TRUE(FindMasterDoubletonSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
}
