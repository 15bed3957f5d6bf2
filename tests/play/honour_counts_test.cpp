#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares with North as the dummy; `seat` is CurSeat.
void Side(const char* call, const char* south, const char* north, i32 seat = 3)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    WinningCard = TCardRec{};
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(HonourCounts, HonoursOutAndHeld)
{
    Side("3t", "AK32...", "QJ4...");
    CurSuit = 1;
    EXPECT_TRUE(IsOneOfTopFiveOut(0));
    EXPECT_FALSE(TopFiveAccounted());
    EXPECT_TRUE(SideHoldsTopFour());
    SetPlayed("T...");
    EXPECT_FALSE(IsOneOfTopFiveOut(1));
    EXPECT_TRUE(TopFiveAccounted());
    // The queen fell and CurSeat's second card is the jack.
    Side("3t", "KJ3...", "54...");
    CurSuit = 1;
    EXPECT_FALSE(SideHasQueen());
    SetPlayed("Q2...");
    EXPECT_TRUE(SideHasQueen());
    CurSuit = 0;
    EXPECT_FALSE(SideHasQueen());
}

TEST(HonourCounts, TwoHonoursOfTheSide)
{
    struct Case {
        const char* South;
        const char* North;
        const char* Played;
        bool TwoHonours, NonePlayed, Touching;
    } cases[] = {
        {"KQ3...", "54...", "", true, true, false},
        {"K43...", "Q5...", "", true, true, false},
        {"K43...", "Q5...", "J2...", true, false, false},
        {"KQ3...", "A54...", "", false, false, true},
        {"K43...", "54...", "", false, false, false},
    };
    for (const Case& c : cases) {
        Side("3t", c.South, c.North);
        SetPlayed(c.Played);
        CurSuit = 1;
        EXPECT_EQ(SideHoldsTwoHonours(), c.TwoHonours) << c.South << "/" << c.North;
        EXPECT_EQ(TwoHonoursNonePlayed(), c.NonePlayed) << c.South << "/" << c.North;
        EXPECT_EQ(TouchingTopsHonourSplit(), c.Touching) << c.South << "/" << c.North;
    }
    // Honour pairs in spades and clubs: the last, clubs.
    Side("3t", "KQ3.432.QJ2.432", "54.765.54.765");
    ChosenSuit = 0;
    EXPECT_TRUE(FindHonourPairSuit());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_TRUE(FindTwoHonourSuit());
}

TEST(HonourCounts, CashingAtOnce)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"A-K alone", "AK.2..", "4.3..", "", true},
        {"partner's A-K", "4.2..", "AK.3..", "", true},
        {"partner's bare king, the ace out", "54.2..", "K.3..", "", false},
        {"partner's bare king, the ace gone", "54.2..", "K.3..", "A...", true},
        {"A-K-Q alone", "AKQ.2..", "4.3..", "", true},
        {"ace opposite K-Q", "A54.2..", "KQ.3..", "", true},
        {"ace opposite Q-x", "A54.2..", "Q4.3..", "", false},
        {"K-x opposite A-x", "K5.2..", "A4.3..", "", true},
        {"K-Q-x opposite x-x", "KQ5.2..", "64.3..", "", false},
    };
    for (const Case& c : cases) {
        Side("3t", c.South, c.North);
        SetPlayed(c.Played);
        EXPECT_EQ(QuickCashSuit(1), c.Want) << c.Name;
    }
    // Both hands hold trumps: a side suit to cash, recorded as the plan.
    Side("4h", "AK.K2.32.", "4.A3.54.");
    ChosenSuit = 0;
    EXPECT_TRUE(FindQuickCashSuit());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, 1);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_FALSE(FindQuickCashSuitSafe());  // the opponents' trumps are out
    Side("4h", "AK..32.", "4.A3.54.");
    EXPECT_FALSE(FindQuickCashSuit());  // South holds no trump
}

TEST(HonourCounts, SettingUpASuit)
{
    // West defends with K-x; the dummy (North) holds the ace.
    Side("4s", "", ".A54..", 4);
    PutHandInPlay(4, ".K3..");
    CurSuit = 2;
    EXPECT_FALSE(CanEstablishSuit());
    PutHandInPlay(1, ".Q54..");
    EXPECT_TRUE(CanEstablishSuit());  // the ace is out but not in the dummy
    SetPlayed(".A..");
    EXPECT_FALSE(CanEstablishSuit());  // the king is now the master
    // Declarer with K-Q-J-T: one honour out, two cards held.
    Side("3t", ".KQJT..", ".432..");
    CurSuit = 2;
    EXPECT_TRUE(CanEstablishSuit());
    Side("3t", ".KQJ..", ".432..");
    CurSuit = 2;
    EXPECT_FALSE(CanEstablishSuit());  // the ace and the ten are both out
    Side("3t", ".AKQ..", ".432..");
    CurSuit = 2;
    EXPECT_FALSE(CanEstablishSuit());  // already the master
    // The nine with the ace to the jack played.
    Side("3t", ".92..", ".43..");
    SetPlayed(".AKQJ..");
    CurSuit = 2;
    EXPECT_TRUE(CanEstablishSuit());
}

TEST(HonourCounts, TopTricksAgainstTheContract)
{
    // 1NT by South: seven tricks needed. A-K-Q of spades, A-K of hearts,
    // aces of clubs and diamonds: 3 + 2 + 1 + 1 = 7.
    Side("1t", "AKQ2.AK3.A32.A32", "5.4.5.4");
    EXPECT_TRUE(TopTricksMakeContract());
    Auction.Contract.Level = '2';
    EXPECT_FALSE(TopTricksMakeContract());
    PlayCounts.TricksNS = 1;
    CardsPlayedBy(3) = 1;
    EXPECT_TRUE(TopTricksMakeContract());  // one trick won already

    // Sure tricks from the top: the ace, king and queen of spades, and the
    // long cards of a four-honour suit.
    Side("3t", "AKQ2.J32.32.32", "J543.4.5.4");
    EXPECT_EQ(SureTricksPlusWon(), 3 + 8 - 3);
    SetPlayed("A...");
    EXPECT_EQ(SureTricksPlusWon(), 1);  // with the ace fallen only the king counts
}
