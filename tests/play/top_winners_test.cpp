#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South (CurSeat) declares notrump with North; West and East hold the rest.
void Side(const char* south, const char* north, const char* played = "", const char* call = "3t")
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    WinningCard = TCardRec{};
    SetTrick({});
    TrickPos = 1;
    SeatToPlay(3);
    DeriveStartOfPlay();
    CurSuit = 1;
}

} // namespace

TEST(TopWinners, TwoAndThreeTopWinnersOfCurSeat)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Two, Three;
    } cases[] = {
        {"A-K, nothing played", "AK32...", "54...", "", true, false},
        {"A-K-Q", "AKQ2...", "54...", "", true, true},
        {"K-Q with the ace out", "KQ32...", "54...", "", false, false},
        {"K-Q with the ace played", "KQ32...", "54...", "A...", true, false},
        {"K-Q-J with the ace played", "KQJ2...", "54...", "A...", true, true},
        {"Q-J under partner's A-K: not winners of their own", "QJ2...", "AK...", "", false, false},
        {"a singleton ace", "A...", "54...", "", false, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        const SuitHand before = PlayedCards;
        EXPECT_EQ(HasTwoTopWinners(), c.Two) << c.Name;
        EXPECT_EQ(HasThreeTopWinners(), c.Three) << c.Name;
        EXPECT_EQ(PlayedCards, before) << c.Name;
        EXPECT_EQ(CurSuit, 1) << c.Name;
    }
}

TEST(TopWinners, PartnersTwoTopCards)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"partner's A-K", "32...", "AK4...", "", true},
        {"partner's K-Q, the ace out", "32...", "KQ4...", "", false},
        {"partner's K-Q under CurSeat's ace", "A2...", "KQ4...", "", true},
        {"a singleton partner", "A2...", "K...", "", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        const SuitHand before = PlayedCards;
        EXPECT_EQ(PartnerTopTwoAreWinners(), c.Want) << c.Name;
        EXPECT_EQ(PlayedCards, before) << c.Name;
    }
    // The singleton partner: true only when a king is winning the trick and
    // CurSeat holds the ace.
    Side("A2...", "K...");
    WinningCard = TCardRec{kKing, 1, false, 0, 0, 0, 0, 0, 2};
    EXPECT_TRUE(PartnerTopTwoAreWinners());
    // Chosen-suit forms.
    Side("2.AK3..", "AK3.4..");
    ChosenSuit = 2;
    EXPECT_TRUE(HasTwoTopWinnersInChosenSuit());
    EXPECT_FALSE(PartnerHasTwoTopWinnersInChosenSuit());
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(CurSuit, 1);
    ChosenSuit = 1;
    EXPECT_TRUE(PartnerHasTwoTopWinnersInChosenSuit());
}

TEST(TopWinners, HonoursOutAndMasterRuns)
{
    Side("AK32...", "Q4...");
    EXPECT_TRUE(IsOneTopHonourOut(true, false));
    EXPECT_FALSE(IsOneTopHonourOut(false, false));
    EXPECT_FALSE(AllTopFiveAccounted());
    SetPlayed("J...");
    EXPECT_FALSE(IsOneTopHonourOut(true, false));  // four: the jack fell
    SetPlayed("JT...");
    EXPECT_TRUE(AllTopFiveAccounted());
    // The master with at most one card out.
    Side("AK32...", "Q4...", "JT98765...");
    EXPECT_TRUE(MasterSuitRuns(1));
    Side("AK32...", "4...", "JT987...");
    EXPECT_FALSE(MasterSuitRuns(1));  // 5 + 5 = 10 seen
    // One below the master.
    struct Case {
        const char* South;
        const char* Played;
        bool Want;
    } below[] = {{"K2...", "5...", true}, {"K2...", "A...", false}, {"Q2...", "K5...", true},
                 {"Q2...", "AK...", false}, {"J2...", "AQ5...", true}, {"T2...", "KQJ4...", true}};
    for (const Case& c : below) {
        Side(c.South, "", c.Played);
        EXPECT_EQ(TopIsOneBelowMaster(false), c.Want) << c.South << " " << c.Played;
    }
    Side("AT2...", "", "KQ...");
    EXPECT_TRUE(AceTenaceOneMissing());
    Side("AJ2...", "", "K...");
    EXPECT_TRUE(AceTenaceOneMissing());
    Side("AJ2...", "", "KQ...");
    EXPECT_FALSE(AceTenaceOneMissing());
}

TEST(TopWinners, SequencesAndTheCardAtTheCursor)
{
    Side("KQJ32.5..", "4.A..", "", "4h");
    PutHandInPlay(1, "4.A..");
    CurSuit = 3;
    EXPECT_TRUE(SequenceOneHonourOut(1));
    EXPECT_EQ(CurSuit, 1);
    PlayCounts = TPlayCountRec{};
    ChosenSuit = 0;
    CurSuit = 3;
    EXPECT_TRUE(FindSequenceSuitPartnerOneTrump());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurSuit, 3);
    // The card at the cursor: the queen under the played ace and king.
    Side("Q32...", "4...", "AK...");
    CurCardIdx = 1;
    EXPECT_TRUE(CurCardIdxIsWinner());
    CurCardIdx = 2;
    EXPECT_FALSE(CurCardIdxIsWinner());
    Side("A32...", "4...");
    CurCardIdx = 1;
    EXPECT_TRUE(CurCardIdxIsWinner());
}
