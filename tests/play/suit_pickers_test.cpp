#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/suit_pickers.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SuitPickers, SideSuitsLeftAndPartnersFirstSuit)
{
    // South holds trumps, hearts and clubs: two side suits, the second
    // written, the answer no.
    SetTable({"4s", 3, {"AK2.432.432.5432", "", "QJT.K2.J32.", ""}, "", {{4, "D5"}}, 3});
    ChosenSuit = 0;
    EXPECT_FALSE(OnlySideSuitLeft(false));
    EXPECT_EQ(ChosenSuit, 3);
    // Partner holds nothing: no suit, ChosenSuit untouched.
    SetTable({"4s", 3, {"", "", "QJT.K2.J32.", ""}, "", {{4, "D5"}}, 3});
    ChosenSuit = 4;
    EXPECT_FALSE(PartnerFirstSuitNoMaster());
    EXPECT_EQ(ChosenSuit, 4);
}

TEST(SuitPickers, LoserSuitPassesOverAGuardedTenWhilePartnerHoldsIt)
{
    // Hearts: South K-2 with partner's hearts, passed over; clubs: South's
    // low clubs under partner's low clubs, no winner: the lowest club.
    SetTable({"4s", 3, {"AK2.43.432.5432", "Q.AJ98.Q98.KQ", "QJT.K2.765.", "9876.QT7.AKJT.AJ"}, "",
              {{4, "D5"}}, 3});
    ChosenSuit = 0;
    EXPECT_TRUE(FindLoserSuitLowCard());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(ChosenCardIdx, 3);
}
