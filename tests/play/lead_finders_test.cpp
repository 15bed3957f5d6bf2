#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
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
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    FourHonourSuits = {};
    WinningCard = TCardRec{};
    LastTrick = {};
    LeadCard = TCardRec{};
    ShortWeakSuit = 0;
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(LeadFinders, FreshSuitsAndPartnersWinners)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"a fresh six-card suit to partner's ace", FindFreshSixCardSuitPartnerWins, "2.432.32.32", "3.A65.54.54", "", 2},
        {"the same suit led before", FindFreshSixCardSuitPartnerWins, "2.432.32.32", "3.A65.54.54", ".7..", 0},
        {"a fresh seven-card suit", FindFreshSevenCardSuitPartnerWins, "2.4327.2.32", "3.A65.54.54", "", 2},
        {"partner's ace without the king", FindFreshSuitPartnerAceNoKing, "2.J4.32.32", "3.A65.54.54", "", 2},
        {"an eight-card fit with low tops", FindFreshEightCardSuitLowTops, "2.9432.3.32", "3.A865.54.54", "", 2},
        {"partner's king second", FindPartnerKingSecondSuit, "2.943.32.32", "3.AKT.54.54", "", 2},
        {"an ace with low cards", FindAceWithLowCardsSuit, "2.943.32.32", "3.A8.54.54", "", 2},
        {"nothing", FindFreshSixCardSuitPartnerWins, "2.432.32.32", "3.65.54.54", "", 0},
    };
    for (const Case& c : cases) {
        Side("3t", c.South, c.North, c.Played);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(LeadFinders, MastersToCash)
{
    Side("3t", "K2.J4.32.32", "3.65.54.54", "A...");
    ChosenSuit = 0;
    EXPECT_TRUE(FindMasterCardSuit());
    EXPECT_EQ(ChosenSuit, 1);  // the king after the ace
    ChosenSuit = 4;
    EXPECT_TRUE(FindCashableMasterSuit());
    EXPECT_EQ(ChosenSuit, 1);
    ChosenSuit = 0;  // the short weak suit (none) is ChosenSuit: nothing is cashed
    EXPECT_FALSE(FindCashableMasterSuit());
    // A-Q with the king out and partner holding the suit: passed over.
    Side("3t", "AQ2.J4.32.32", "3.65.54.54");
    ChosenSuit = 4;
    EXPECT_FALSE(FindCashableMasterSuit());
    // K-Q-J-10-9 with a master elsewhere.
    Side("3t", "KQJT9.A4.32.3", "3.65.54.54");
    EXPECT_TRUE(KingToNineWithMasterSuit());
    EXPECT_EQ(ChosenSuit, 2);
    // The side holds A-K-Q in three suits: the fourth.
    Side("3t", "AK2.AK4.AK2.32", "Q.Q5.Q4.54");
    ChosenSuit = 0;
    EXPECT_TRUE(OnlyOneSuitWithoutAKQ());
    EXPECT_EQ(ChosenSuit, 4);
}

TEST(LeadFinders, WeakSuitsAndVoids)
{
    Side("4s", "AK2..8432.9876", "3.A65.54.A54");
    ChosenSuit = 0;
    EXPECT_TRUE(FindWeakSideSuit());
    EXPECT_EQ(ChosenSuit, 3);
    ChosenSuit = 0;
    EXPECT_TRUE(HasVoidSuitPartnerMaster());  // hearts void, partner's ace
    EXPECT_EQ(ChosenSuit, 2);
    // No weak suit: any void with the side's master still counts.
    Side("4s", "AK2..AKQ2.AK76", "3.A65.54.54");
    EXPECT_TRUE(HasVoidSuitPartnerMaster());
    // Both hands void in hearts: passed over.
    Side("3t", "32..8432.9876", "5..9654.A54", "");
    EXPECT_TRUE(FindSideSuitNoMasterLowTop());
    EXPECT_EQ(ChosenSuit, 1);
    Side("3t", "A2..8432.9876", "K..9654.A54", "");
    ChosenSuit = 0;
    EXPECT_TRUE(FindSideSuitNoMasterLowTop());
    EXPECT_EQ(ChosenSuit, 3);
}

TEST(LeadFinders, SingletonTowardPartnerAndTheChosenSuitsValue)
{
    Side("3t", "2.J4.32.32", "A3.65.54.54");
    ChosenSuit = 0;
    EXPECT_TRUE(FindSingletonTowardPartner());
    EXPECT_EQ(ChosenSuit, 1);
    // Two suits left: hearts A-K doubleton with the side's master, spades
    // the other suit.
    Side("3t", "32.AK..", "54.54..");
    ChosenSuit = 2;
    CurSuit = 3;
    bool flag = false;
    EXPECT_TRUE(ChosenSuitHoldsValue(flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(CurSuit, 1);
    ChosenSuit = 2;
    CurSuit = 3;
    PutHandInPlay(3, "32.54..");
    EXPECT_FALSE(ChosenSuitHoldsValue(flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(CurSuit, 3);
    EXPECT_EQ(ChosenSuit, 2);
}
