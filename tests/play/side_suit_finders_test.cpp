#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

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
    ShowedOut = {};
    AQTenaces = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    FourHonourSuits = {};
    WinningCard = TCardRec{};
    WinnerMemo = TWinnerMemoRec{};
    SetTrick({});
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(SideSuitFinders, SuitsToDevelop)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
        i32 Suit;
    } cases[] = {
        {"the king second in a three-three suit", FindKingSecondSuit, "3t", "A2.AK4.32.432", "54.Q32.J43.54", "", true, 2},
        {"no king second, tops below the king", FindKingSecondSuit, "3t", "A2.Q43.32.432", "54.J32.J43.54", "", false, 0},
        {"no master, three each", FindSuitLackingMaster, "3t", "AK2.K43.32.32", "54.Q32.J43.54", "", true, 2},
        {"a fresh master suit of a short fit", FindFreshMasterSuitThreePlus, "3t", "432.A43.32.32", "54.J2.J43.54", "", true, 2},
        {"the side dealt ace-king", FindFreshMasterSuitThreePlus, "3t", "432.A43.32.32", "54.K2.J43.54", "", false, 0},
        {"partner's singleton under the master", FindMasterSuitPartnerSingleton, "3t", "432.A43.32.32", "54.2.J43.54", "", true, 2},
        {"two winners, the queen out", FindTwoWinnersQueenOut, "3t", "432.AK4.32.32", "54.532.J43.54", "", true, 2},
        {"a doubleton opposite four", FindDoubletonPartnerFourSuit, "3t", "432.A4.32.32", "54.5432.J43.54", "", true, 2},
        {"partner's bare ace-doubleton length", FindAceDoubletonPartnerLong, "3t", "432.A4.32.32", "54.J432.J43.54", "", true, 2},
    };
    for (const Case& c : cases) {
        Side(c.Call, c.South, c.North);
        SetPlayed(c.Played);
        ChosenSuit = 0;
        CurSuit = 1;
        EXPECT_EQ(c.Find(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Suit) << c.Name;
        EXPECT_EQ(CurSuit, 1) << c.Name;
    }
}

TEST(SideSuitFinders, ThreeThreeSuitsByTheLevel)
{
    // Hearts: A-J-x opposite K-T-x, already led once.
    Side("3t", "32.AJ4.32.32", "54.KT3.J43.54");
    SetPlayed(".2..");
    CurSuit = 1;
    ChosenSuit = 0;
    EXPECT_FALSE(FindThreeThreeSuitWithWinner(false));  // led already
    EXPECT_FALSE(FindThreeThreeSuitWithWinner(true));   // the jack and ten are too high below a slam
    Side("6t", "32.AJ4.32.32", "54.KT3.J43.54");
    SetPlayed(".2..");
    CurSuit = 1;
    EXPECT_TRUE(FindThreeThreeSuitWithWinner(true));
    EXPECT_EQ(ChosenSuit, 2);
    Side("3t", "32.A84.32.32", "54.K73.J43.54");
    CurSuit = 1;
    EXPECT_TRUE(FindThreeThreeSuitWithWinner(false));
}

TEST(SideSuitFinders, MasterToDevelopLeavesCurSuitOnIt)
{
    Side("3t", "32.AJ43.32.32", "54.T53.J43.54");
    CurSuit = 1;
    ChosenSuit = 0;
    EXPECT_TRUE(FindMasterSuitToDevelop());
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(ChosenSuit, 0);
    Side("3t", "32.AKQ3.32.32", "54.T53.J43.54");
    CurSuit = 1;
    EXPECT_FALSE(FindMasterSuitToDevelop());  // the third card is the queen
    EXPECT_EQ(CurSuit, 1);
}

TEST(SideSuitFinders, RuffsAndPartnersVoids)
{
    Side("4s", "32.AQ4.32.32", "54..J43.5432");
    ChosenSuit = 0;
    EXPECT_TRUE(MasterSuitPartnerCanRuff());
    EXPECT_EQ(ChosenSuit, 2);
    Side("4s", "32.J4.32.32", "54..J43.5432");
    EXPECT_TRUE(FindWeakSuitPartnerVoid());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_TRUE(FindLowSuitPartnerVoid());
    // A singleton opposite partner's void: in notrump partner cannot ruff.
    Side("3t", "32.J.32.32", "54..J43.5432");
    EXPECT_TRUE(FindSingletonLacksMaster());
    EXPECT_EQ(ChosenSuit, 2);
    Side("4s", "32.J.32.32", "54..J43.5432");
    ChosenSuit = 0;
    EXPECT_FALSE(FindSingletonLacksMaster());
}

TEST(SideSuitFinders, EntriesAndSecondWinners)
{
    // South's master of hearts beside partner's king-queen of clubs.
    Side("3t", "32.A4.32.32", "54.32.KQ3.54");
    CurSuit = 1;
    EXPECT_TRUE(HasEntrySuitOutside(false));  // the heart ace, partner holding hearts
    ChosenSuit = 2;
    EXPECT_FALSE(HasEntrySuitOutside(true));  // not with hearts set aside
    ChosenSuit = 0;
    EXPECT_TRUE(FindEntrySuitBesideChosen());
    EXPECT_EQ(ChosenSuit, 2);
    // The master suit M with a second winner elsewhere: ChosenSuit := M.
    Side("3t", "K32.A4.32.32", "54.32.43.54");
    ChosenSuit = 0;
    EXPECT_TRUE(MasterPlusOtherWinner());
    EXPECT_EQ(ChosenSuit, 2);
    Side("3t", "432.A4.32.32", "54.32.43.54");
    EXPECT_FALSE(MasterPlusOtherWinner());
}

TEST(SideSuitFinders, TwoSuitedHands)
{
    // South holds spades and hearts, the dummy both: tops above the dummy.
    Side("3t", "K3.A4..", "Q2.J5..");
    EXPECT_TRUE(TwoSuitsAboveDummy());
    // Doubletons each, the dummy holding two suits: the suit led, else B.
    SetTrick({{2, "S5"}});
    ChosenSuit = 0;
    EXPECT_TRUE(ChooseBetweenDoubletons());
    EXPECT_EQ(ChosenSuit, 1);  // the pair is (hearts, spades): spades, the suit led, is the second
    // The master with touching tops in the longer suit, a weak doubleton
    // in the other.
    Side("3t", "AK54.73..", "Q2.J5..");
    ChosenSuit = 0;
    EXPECT_TRUE(FindTwoSuitSequenceSuit());
    EXPECT_EQ(ChosenSuit, 2);
}
