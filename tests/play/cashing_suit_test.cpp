#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north)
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
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
    SkipLongFitF = false;
}

} // namespace

TEST(CashingSuit, TheMasterPartnerIsVoidIn)
{
    // South's A-K of spades, partner void there; three other suits would
    // lose tricks: the spades are cashed.
    Side("3t", "AK2.32.32.32", ".Q54.Q54.Q5432");
    CurSuit = 4;
    ChosenSuit = 0;
    EXPECT_TRUE(ChooseCashingSuit(false));
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurSuit, 4);
}

TEST(CashingSuit, NoMasterNoChoice)
{
    Side("3t", "Q2.32.32.32", "3.Q54.Q54.Q5432");
    CurSuit = 2;
    ChosenSuit = 0;
    EXPECT_FALSE(ChooseCashingSuit(false));
    EXPECT_EQ(ChosenSuit, 0);
    EXPECT_EQ(CurSuit, 2);
}

TEST(CashingSuit, AnOpponentOutOfTheSuitWhileTrumpsAreOut)
{
    // In a heart contract with trumps out, the spade master is no candidate
    // once an opponent has shown out of spades.
    Side("4h", "AK2.32.32.32", ".Q54.Q54.Q5432");
    CurSuit = 3;
    ShowedOutOf(2, 1) = true;
    ChosenSuit = 0;
    EXPECT_FALSE(ChooseCashingSuit(false));
    EXPECT_EQ(ChosenSuit, 0);
    EXPECT_EQ(CurSuit, 3);
}

TEST(CashingSuit, CashElsewhereBeforeTheFinesse)
{
    // A finesse toward North's A-Q of hearts with South's low card, and a
    // spade master to cash first.
    Side("3t", "AK2.32.32.32", ".AQ4.Q54.Q5432");
    CurSuit = 2;
    CurCardIdx = 2;
    EXPECT_TRUE(CashElsewhereBeforeFinesse());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurSuit, 2);
    CurCardIdx = 1;
    EXPECT_FALSE(CashElsewhereBeforeFinesse());
}
