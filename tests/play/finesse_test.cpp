#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north, const char* played = "")
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
    FinesseSuit = 0;
    LdToPartnerF = false;
    LongFitSuit = 0;
    TrickMargin = 0;
    Prefs.Advanced = 1;
}

} // namespace

TEST(Finesse, PartnersAceQueenOverTheKing)
{
    // South J-x-x under North's A-Q-x: the queen and jack touch, the lowest
    // card is led.
    Side("3t", ".J32..", ".AQ4..");
    CurSuit = 1;
    ChosenSuit = 0;
    EXPECT_TRUE(FindKingFinesseLd());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(FinesseSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 3);
    EXPECT_EQ(CurSuit, 2);
    // 8-6-3: the top card.
    Side("3t", ".863..", ".AQ4..");
    CurSuit = 1;
    EXPECT_TRUE(FindKingFinesseLd());
    EXPECT_EQ(ChosenCardIdx, 1);
    EXPECT_EQ(CurSuit, 1);
    // The king has fallen: no finesse in the suit.
    Side("3t", ".863..", ".AQ4..", ".K..");
    ChosenSuit = 0;
    EXPECT_FALSE(FindKingFinesseLd());
    EXPECT_EQ(ChosenSuit, 0);
    // The trump finesse with trumps still out.
    Side("4s", "Q32...", "A54...");
    EXPECT_TRUE(FindKingFinesseLd());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(ChosenCardIdx, 1);
}

TEST(Finesse, CombinationsTowardPartner)
{
    // A-J-x opposite T-x-x, the queen played and the king out.
    Side("3t", ".T32..", ".AJ4..", ".Q..");
    CurSuit = 2;
    EXPECT_TRUE(FinesseComboToPartner());
    EXPECT_EQ(FinesseSuit, 2);
    EXPECT_TRUE(LdToPartnerF);
    // With nothing played the split ten and jack wait for one honour to go.
    Side("3t", ".T32..", ".AJ4..");
    CurSuit = 2;
    EXPECT_FALSE(FinesseComboToPartner());
    EXPECT_TRUE(SplitJackTenFinesse());
    EXPECT_TRUE(LdToPartnerF);
    // A-J-10 with the king and queen out.
    Side("3t", "32.32..", "54.AJT4..");
    ChosenSuit = 0;
    EXPECT_TRUE(FindPartnerAJTSideSuit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_TRUE(FindPartnerAJTSuit());
    Side("3t", "32.32..", "54.AJT..");
    EXPECT_TRUE(FindPartnerAJTSideSuit());
    EXPECT_FALSE(FindPartnerAJTSuit());  // partner's three cards only
}

TEST(Finesse, TowardPartnerOneOrTwoSuits)
{
    Side("3t", "32.Q32..", "54.A54..");
    CurSuit = 4;
    EXPECT_TRUE(FindFinesseTowardPartner(false));
    EXPECT_EQ(CurSuit, 2);
    Side("3t", "32.32..", "54.54..");
    CurSuit = 4;
    EXPECT_FALSE(FindFinesseTowardPartner(false));
    EXPECT_EQ(CurSuit, 4);
}

TEST(Finesse, ATouchBelowPartnersCard)
{
    // South A-J-x, North Q-x: the gap below the ace is filled by partner.
    Side("3t", ".AJ3..", ".Q4..");
    CurSuit = 4;
    EXPECT_TRUE(FindSecondTouchSuit());
    EXPECT_EQ(CurSuit, 2);
    Side("3t", ".J43..", ".54..");
    CurSuit = 4;
    EXPECT_FALSE(FindSecondTouchSuit());
    EXPECT_EQ(CurSuit, 4);
    // Partner's king second and CurSeat's queen: split honours.
    Side("3t", ".Q3..", ".AK5..");
    CurSuit = 2;
    EXPECT_TRUE(KingQueenSplit());
    EXPECT_TRUE(TopTenaceGapOut() == false);
}
