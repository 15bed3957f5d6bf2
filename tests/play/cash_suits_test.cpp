#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/cash_suits.h"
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
    ShowedOut = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    WinningCard = TCardRec{};
    SideSuitMemo = {};
    Prefs.Advanced = 1;
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(CashSuits, SuitsToCashWithoutBlocking)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"the ace is a master", "A4...", "KQ32...", 1},
        {"Q-x under partner's A-K: tops together", "Q4...", "AK32...", 1},
        {"Q-x under partner's K-x: the ace out", "Q4...", "K3...", 0},
        {"K-Q-x under partner's bare ace: not from this hand", "KQ2...", "A...", 0},
        {"A-x opposite K-Q-J: the ace cashes first", "A4...", "KQJ...", 1},
        {"Q-x under partner's bare A-K: blocked", "Q2...", "AK...", 0},
    };
    for (const Case& c : cases) {
        Side("3t", c.South, c.North);
        EXPECT_EQ(FindSuitToCash(0), c.Want) << c.Name;
    }
    Side("4s", "A4.A2..", "KQ32.3..");
    EXPECT_EQ(FindSuitToCash(1), 2);
    EXPECT_EQ(FindSideSuitToCash(0), 2);
    EXPECT_EQ(FindSuitToCashExcept2(1, 2), 0);
    EXPECT_EQ(FindPartnerWinnerSuitExcept(0, 0), 1);
    EXPECT_EQ(FindDummyMasterSuit(0), 0);  // the dummy's king is below South's ace
    PutHandInPlay(3, "4.A2..");
    EXPECT_EQ(FindDummyMasterSuit(2), 0);
    SetPlayed("A...");
    EXPECT_EQ(FindDummyMasterSuit(2), 1);
}

TEST(CashSuits, AllOursOrTheMaster)
{
    // Nine spades played, the side holds the other four.
    Side("3t", "Q2.K32..", "J3.54..");
    SetPlayed("AKT987654...");
    ChosenSuit = 7;
    EXPECT_TRUE(FindSuitAllOursToCash());
    EXPECT_EQ(ChosenSuit, 1);
    // The Advanced level off: the first master suit instead.
    Side("3t", "Q2.A32..", "J3.54..");
    Prefs.Advanced = 0;
    SetPlayed("AKT987654...");
    EXPECT_TRUE(FindSuitAllOursToCash());
    EXPECT_EQ(ChosenSuit, 1);  // the queen of spades is the master
    // In notrump the declaring side passes over its remembered suit early.
    SideSuitMemo[0] = 1;
    CardsPlayedBy(3) = 3;
    EXPECT_TRUE(FindSuitAllOursToCash());
    EXPECT_EQ(ChosenSuit, 2);
    CardsPlayedBy(3) = 6;
    EXPECT_TRUE(FindSuitAllOursToCash());
    EXPECT_EQ(ChosenSuit, 1);

    Side("3t", "KQ2.32..", "J3.54..");
    EXPECT_FALSE(FindAllOursOrTouchingSuit());  // the ace is out
    SetPlayed("A...");
    EXPECT_TRUE(FindAllOursOrTouchingSuit());
    EXPECT_EQ(ChosenSuit, 1);
}

TEST(CashSuits, WaysToPartnersWinners)
{
    // Partner (North) holds A of hearts, diamonds' ace; South holds a low
    // card in each.
    Side("4s", "2.32.2.32", "3.A4.4.A4");
    ChosenSuit = 0;
    EXPECT_TRUE(FindPartnerMasterSuit());
    EXPECT_EQ(ChosenSuit, 4);  // diamonds before hearts
    EXPECT_TRUE(FindSuitToPartnerWinner());
    EXPECT_EQ(ChosenSuit, 2);
    // Both opponents out of hearts with trumps still out: hearts skipped.
    ShowedOutOf(2, 2) = true;
    ShowedOutOf(4, 2) = true;
    EXPECT_TRUE(FindSuitToPartnerWinner());
    EXPECT_EQ(ChosenSuit, 4);
    // Partner's king after the ace has gone.
    Side("3t", "2.32..", "3.K4..");
    EXPECT_FALSE(FindSuitToPartnerWinner());
    SetPlayed(".A..");
    EXPECT_TRUE(FindSuitToPartnerWinner());
    EXPECT_EQ(ChosenSuit, 2);
    // Partner's entry suit, not the side's bid suit.
    Side("4s", "2.32.K2.32", "3.A4.A4.4");
    EXPECT_TRUE(FindPartnerEntrySuit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSeat, 3);
    CurSuit = 3;
    EXPECT_TRUE(KingDoubletonUnderPartnerAce());
}

TEST(CashSuits, SingletonsAndVoids)
{
    Side("4s", "2.A.32.32", "3.4.4.Q4");
    ChosenSuit = 0;
    EXPECT_TRUE(FindSingletonWinnerSuit());
    EXPECT_EQ(ChosenSuit, 2);  // the bare ace
    EXPECT_TRUE(SingletonMasterNotBothOut(2));
    CurSuit = 4;
    EXPECT_TRUE(FindMasterPartnerVoid() == false);
    EXPECT_EQ(CurSuit, 4);
    PutHandInPlay(1, "3..4.Q4");
    EXPECT_TRUE(FindMasterPartnerVoid());
    EXPECT_EQ(CurSuit, 2);
    // The dummy's singleton where South holds the master.
    CurSuit = 4;
    PutHandInPlay(1, "3.5.4.Q4");
    EXPECT_TRUE(FindDummySingletonMaster());
    EXPECT_EQ(CurSuit, 2);
    // After the ace and the king have gone, a singleton queen is as good.
    Side("3t", "2.Q.32.32", "3.4.4.Q4");
    SetPlayed(".AK..");
    EXPECT_TRUE(FindSingletonUnderPlayedAce());
    EXPECT_EQ(ChosenSuit, 2);
}

TEST(CashSuits, WholeHandTests)
{
    // No winner outside trumps: partner void in trumps while South's
    // lowest trump beats partner's (none): false.
    Side("4h", "2.AK2.32.32", "3..4.Q4");
    EXPECT_FALSE(HasNoSideWinners());
    PutHandInPlay(1, "3.Q.4.Q4");
    EXPECT_TRUE(HasNoSideWinners());  // no side master anywhere
    // Nothing blocks partner: South's cards are below partner's winners.
    Side("3t", "2.32.4.3", "A.K4.A.Q");
    SetPlayed(".A..");
    EXPECT_TRUE(NoSuitBlocksPartner());
    PutHandInPlay(3, "K2.32.4.3");
    EXPECT_FALSE(NoSuitBlocksPartner());  // K-x under partner's bare ace
    // The trumps carry the contract: 4H with ten tricks in trumps.
    Side("4h", "2.AKQJ98765..", "3.432..");
    SetPlayed("..AKQ.");  // no trump out of the side but the ten
    PlanHoldF = false;
    PlayCounts.TricksNS = 3;
    CardsPlayedBy(3) = 3;
    CurSuit = 1;
    EXPECT_TRUE(TrumpsCarryContract());
    EXPECT_TRUE(PlanHoldF);
    EXPECT_EQ(CurSuit, 1);
    SetContract("3t", 3);
    EXPECT_FALSE(TrumpsCarryContract());
}
