#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/trick_tests.h"
#include "tests/support/trick_fixture.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(TrickTests, PartnersAceAgainstARuff)
{
    // Partner North holds the heart ace; both opponents have shown out of
    // hearts. With trumps still out the ace can be ruffed; in notrump it
    // cannot.
    const char* hands[4] = {"A2.A43.KQJ7.654", "J43..T9865.KQ2", "QT9875.Q2.A4.A8", "6..32.JT9"};
    SetTable({"4s", 3, {hands[0], hands[1], hands[2], hands[3]}, "", {{4, "C2"}}, 3});
    ShowedOutOf(2, 2) = ShowedOutOf(4, 2) = true;
    CurSuit = 2;
    EXPECT_FALSE(PartnerTopIsUnruffedMaster());
    SetTable({"3t", 3, {hands[0], hands[1], hands[2], hands[3]}, "", {{4, "C2"}}, 3});
    ShowedOutOf(2, 2) = ShowedOutOf(4, 2) = true;
    CurSuit = 2;
    EXPECT_TRUE(PartnerTopIsUnruffedMaster());
}

TEST(TrickTests, WinnerAtTheFootOfThePlayedRun)
{
    struct Case {
        const char* Name;
        const char* Played;
        Trick Cards;
        bool Want;
    } cases[] = {
        {"a winning king after the ace", ".A..", {{4, "HK"}}, true},
        {"a winning queen with only the ace before it", ".A..", {{4, "HQ"}}, false},
        {"a winning queen under the played king, ace and jack out", ".K..", {{4, "HQ"}}, true},
        {"the jack played too: the run ends below the queen", ".KJ..", {{4, "HQ"}}, false},
    };
    for (const Case& c : cases) {
        SetTable({"3t", 3, {"2.T43.KQJ7.6543", "", "QT9875.2.A4.A8", ""}, c.Played, c.Cards, 1});
        EXPECT_EQ(WinnerTopsPlayedRun(), c.Want) << c.Name;
    }
}

TEST(TrickTests, EdgesOfTheSmallTests)
{
    // A void seat where only the ace of the suit has been played.
    SetTable({"3t", 3, {"2..KQJ7.6543", "", "QT9875.2.A4.A8", ""}, "", {{4, "HA"}}, 1});
    EXPECT_FALSE(TopOrWinnerIsMaster());
    EXPECT_EQ(CurSuit, 2);
    // The side cannot hold every card above an ace.
    SetTable({"3t", 3, {"2.KQ.KQJ7.6543", "", "QT9875.J2.A4.A8", ""}, "", {{4, "HA"}}, 1});
    CurSuit = 2;
    EXPECT_FALSE(SideHoldsAllAboveWinner());
    // K-Q with partner's jack over a winning ten: all above it are the side's
    // but the ace.
    SetTable({"3t", 3, {"2.KQ.KQJ7.6543", "", "QT9875.AJ.A4.A8", ""}, "", {{4, "HT"}}, 1});
    CurSuit = 2;
    EXPECT_TRUE(SideHoldsAllAboveWinner());
    // At the fourth card no opponent is left to beat it.
    SetTable({"3t", 3, {"2.K2.KQJ7.6543", "A.A3.9.9", "QT9875.J.A4.A8", "K.Q4.8.8"}, "",
              {{2, "H3"}, {3, "HJ"}, {4, "H4"}}, 1});
    TCardRec king{};
    king.Suit = 2;
    king.Rank = kKing;
    EXPECT_FALSE(OppCanBeatCard(king));
    TrickPos = 2;
    EXPECT_TRUE(OppCanBeatCard(king));
}

TEST(CardPickers, SlotsTheyNameAndRefuse)
{
    // Only the top card beats the rank and the winner: slot 1 is never taken.
    SetTable({"3t", 3, {"2.A32.KQJ7.6543", "", "QT9875.Q4.A4.A8", ""}, "", {{4, "HJ"}}, 1});
    CurSuit = 2;
    EXPECT_FALSE(LowestCdAboveRankAndWinner(kQueen));
    // A-K-3: the king is the lowest card over both.
    SetTable({"3t", 3, {"2.AK3.KQJ7.654", "", "QT9875.Q4.A4.A8", ""}, "", {{4, "HJ"}}, 1});
    CurSuit = 2;
    EXPECT_TRUE(LowestCdAboveRankAndWinner(kTen));
    EXPECT_EQ(ChosenCardIdx, 2);
    // No suit at the cursor: no cheapest card.
    CurSuit = 0;
    EXPECT_FALSE(FindCheapestBeatIdx());
    // Raising a ruff from the first two slots changes nothing but CurSuit.
    SetTable({"4s", 3, {"A2.AK3.KQJ7.654", "", "QT9875.Q4.A4.A8", ""}, "", {{4, "HJ"}}, 3});
    ChosenSuit = 2;
    CurCardIdx = 2;
    RaiseRuffOverPartnerTrump();
    EXPECT_EQ(CurCardIdx, 2);
    EXPECT_EQ(CurSuit, 1);
    // The top trump: the winner becomes this seat's ruff.
    SetTable({"4s", 3, {"A2.AK3.KQJ7.654", "", "QT9875..A4.A8", ""}, "", {{4, "HJ"}}, 3});
    bool done = false;
    PlayTopTrump(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(WinningCard.Seat, 3);
    EXPECT_EQ(WinningCard.Suit, 1);
}
