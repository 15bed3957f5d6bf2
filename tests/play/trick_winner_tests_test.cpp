#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_winner_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Winner(i32 seat, const char* card)
{
    WinningCard = TCardRec{};
    WinningCard.Suit = static_cast<i32>(std::string(" SHCD").find(card[0]));
    WinningCard.Rank = static_cast<i32>(std::string(" 23456789TJQKA").find(card[1]));
    WinningCard.Seat = seat;
}

void NoTrumpsPlayedYet()
{
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LowWinnerFoundF = false;
}

} // namespace

TEST(TrickWinnerTests, PartnerWinsWhenTheSideHoldsTheRestOfTheSuit)
{
    // 3NT by South. West led the five of hearts, North's king wins, East
    // played the ten; South to play holds the last hearts with North.
    SetContract("3t", 3);
    NoTrumpsPlayedYet();
    PutHandInPlay(3, "A2.32.AQ2.2");
    PutHandInPlay(1, "3.4.K3.Q3");
    SetPlayed(".AKQJT98765..");
    SetTrick({{4, "H5"}, {1, "HK"}, {2, "HT"}});
    Winner(1, "HK");
    TrickPos = 4;
    SeatToPlay(3);
    CurSuit = 1;
    EXPECT_TRUE(PartnerWinsTrick());
    EXPECT_EQ(CurSuit, 1);  // put back
    // A heart still out: the king is no longer sure by that count; the
    // ace played above it makes it the master of the run anyway.
    SetPlayed(".AKQJT9875..");
    EXPECT_TRUE(PartnerWinsTrick());
}

TEST(TrickWinnerTests, PartnersQueenUnderAnOutstandingAceMayBeBeaten)
{
    SetContract("3t", 3);
    NoTrumpsPlayedYet();
    PutHandInPlay(3, "A2.32.AQ2.2");
    PutHandInPlay(1, "3.4.K3.Q3");
    SetPlayed(".Q3..");
    SetTrick({{4, "H3"}, {1, "HQ"}});
    Winner(1, "HQ");
    TrickPos = 3;
    SeatToPlay(3);
    EXPECT_FALSE(PartnerWinsTrick());
}

TEST(TrickWinnerTests, ARuffThreatStopsTheAceFromBeingSure)
{
    // 4S by South; North (dummy) led a diamond, East won with the ace,
    // South followed or discarded; West (defending) plays fourth.
    SetContract("4s", 3);
    NoTrumpsPlayedYet();
    PutHandInPlay(4, "32.K54.J9.Q87");
    PutHandInPlay(2, "54.Q76.T8.K3");
    SetPlayed("...A2");
    SetTrick({{1, "D2"}, {2, "DA"}, {3, "C4"}});
    Winner(2, "DA");
    TrickPos = 4;
    SeatToPlay(4);
    EXPECT_FALSE(TrumpsAllAccounted());
    ShowedOutOf(3, 4) = true;  // South discarded: it may ruff the next one
    EXPECT_FALSE(PartnerWinsTrick());
    ShowedOutOf(3, 4) = false;
    EXPECT_TRUE(PartnerWinsTrick());  // no one out: the ace holds
}

TEST(TrickWinnerTests, ThePlayedCardAboveTheWinnerAndTheMasterWinner)
{
    SetContract("4s", 3);
    NoTrumpsPlayedYet();
    PutHandInPlay(3, "K2.A2.Q2.");
    SetPlayed(".AKQJ.3.");
    SeatToPlay(3);
    CurSuit = 2;
    Winner(1, "HJ");
    EXPECT_EQ(PlayedCardAboveWinner(), kQueen);
    EXPECT_EQ(CurCardIdx, 3);
    EXPECT_TRUE(WinnerIsMaster());
    EXPECT_EQ(CurSuit, 2);
    SetPlayed(".AQJ.3.");
    EXPECT_FALSE(WinnerIsMaster());  // the king is out
    // A ruff in another suit: nothing of the suit is above it.
    Winner(4, "S2");
    EXPECT_EQ(PlayedCardAboveWinner(), 0);
    EXPECT_EQ(CurCardIdx, 13);
}

TEST(TrickWinnerTests, TopCardIsAMasterWithTheTrickCounted)
{
    SetContract("3t", 3);
    NoTrumpsPlayedYet();
    PutHandInPlay(3, "K2.A2.Q2.");
    SeatToPlay(3);
    SetPlayed("A...");
    Winner(4, "SA");
    SetTrick({{4, "SA"}});
    TrickPos = 2;
    CurSuit = 3;
    // The winner is the ace of spades: CurSuit moves to spades and stays.
    EXPECT_TRUE(HasMasterCardWithTrick(false));
    EXPECT_EQ(CurSuit, 1);
    // Hearts: the ace on top is a master.
    CurSuit = 2;
    Winner(4, "H9");
    SetPlayed(".9..");
    EXPECT_TRUE(HasMasterCardWithTrick(true));
    // Clubs: the queen is no master while the ace and king are out.
    CurSuit = 3;
    Winner(4, "C9");
    SetPlayed("..9.");
    EXPECT_FALSE(HasMasterCardWithTrick(true));
}
