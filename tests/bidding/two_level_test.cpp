// The strong and weak two-level choices on fixed hands.
#include <gtest/gtest.h>

#include "core/conventions.h"

#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "core/alert_flags.h"
#include "bidding/common/suit_finders.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void LoadNorth(const std::string& text) { LoadHand(1, text); }

struct StrongRow {
    const char* Hand;
    bool Benjamin;
    WideChar Strain;
};

} // namespace

TEST(ChooseStrongTwo, ClubsDiamondsOrNotrumpByTheHand)
{
    const StrongRow rows[] = {
        {"AKQJ752.AK3.42.4", true, 'c'},   // seven-card suit, 17 HCP
        {"AKQJ752.AK3.AQ.4", true, 'd'},   // the same suit with 23 HCP
        {"AKQ42.AQ3.KQ2.Q3", true, 'd'},   // 5-3-3-2, 22 HCP
        {"AKQ42.AQJ3.K2.Q3", true, 't'},   // 5-4-2-2, 21 HCP
        {"AKQ42.AQJ3.K2.Q3", false, 'c'},  // without Benjamin twos
    };
    for (const StrongRow& r : rows) {
        ConvCards.BenjF = r.Benjamin ? 1 : 0;
        LoadNorth(r.Hand);
        bool decided = false;
        WideChar strain = 'b';
        ChooseStrongTwo(decided, strain);
        EXPECT_TRUE(decided) << r.Hand;
        EXPECT_EQ(strain, r.Strain) << r.Hand << (r.Benjamin ? " Benjamin" : "");
        EXPECT_EQ(Auction.NewLevel, '2');
    }
}

TEST(ChooseStrongTwo, BenjaminNotrumpMarksTheNotrumpAuctionOnly)
{
    ConvCards.BenjF = 1;
    LoadNorth("AKQ42.AQJ3.K2.Q3");
    bool decided = false;
    WideChar strain = 'b';
    ChooseStrongTwo(decided, strain);
    EXPECT_EQ(strain, 't');
    EXPECT_TRUE(DealState.NTAuctionNS);
    EXPECT_FALSE(WkTwoOpenedNS);
    EXPECT_FALSE(Auction.StrongTwoOpenedNS);
    EXPECT_FALSE(TwoClubForceAlert);
}

TEST(ChooseStrongTwo, TheSystemMarkAndTheUsersAlertOption)
{
    LoadNorth("AKQ4.AK3.KQ2.A42");
    bool decided = false;
    WideChar strain = 'b';
    ChooseStrongTwo(decided, strain);
    EXPECT_TRUE(WkTwoOpenedNS);  // strong twos off: the weak-two mark
    EXPECT_FALSE(Auction.StrongTwoOpenedNS);
    EXPECT_TRUE(TwoClubForceAlert);

    ConvCards.TwoStrongBidF = 1;
    Prefs.ATwoClubForce = 0;
    LoadNorth("AKQ4.AK3.KQ2.A42");
    ChooseStrongTwo(decided, strain);
    EXPECT_TRUE(Auction.StrongTwoOpenedNS);
    EXPECT_FALSE(WkTwoOpenedNS);
    EXPECT_FALSE(TwoClubForceAlert);
}

struct WeakRow {
    const char* Hand;
    WideChar Strain;  // 'b': no call
};

TEST(ChooseWeakTwo, SuitAndOtherMajorDecide)
{
    const WeakRow rows[] = {
        {"KQT953.J432.8.74", 'b'},  // four hearts headed by the jack
        {"KT9853.T432.8.K4", 's'},  // four hearts headed by the ten, 10 HCP, ten second
        {"KQ9853.T432.8.K4", 's'},  // other major headed by the ten: a call
        {"AKJ853.T432.8.K4", 'b'},  // 11 HCP with four hearts
        {"KQJ9.4.83.QJ9853", 'b'},  // six diamonds and four spades
        {"K93.42.8.QJ9853", 'd'},
        {"K93.42.QJ9853.84", 'b'},  // clubs
    };
    for (const WeakRow& r : rows) {
        LoadNorth(r.Hand);
        CurSuit = 3;
        bool decided = true;
        WideChar strain = 'x';
        ChooseWeakTwo(decided, strain);
        EXPECT_EQ(strain, r.Strain) << r.Hand;
        EXPECT_EQ(decided, r.Strain != 'b') << r.Hand;
        EXPECT_EQ(CurSuit, 3) << r.Hand;
        if (decided) {
            EXPECT_EQ(Auction.NewLevel, '2');
            EXPECT_TRUE(WkTwoOpenedNS);
        }
    }
}

TEST(ChooseWeakTwo, DecliningLeavesNoMark)
{
    LoadNorth("KQT953.J432.8.74");
    bool decided = false;
    WideChar strain = 'b';
    ChooseWeakTwo(decided, strain);
    EXPECT_FALSE(WkTwoOpenedNS);
    EXPECT_FALSE(WeakTwoAlert);
}

TEST(TwoLevelHelpers, OtherMajorAndKingQueenSuit)
{
    EXPECT_EQ(OtherMajorOf('s'), 2);
    EXPECT_EQ(OtherMajorOf('h'), 1);
    EXPECT_EQ(OtherMajorOf('d'), 1);
    LoadNorth("KQ3.A42.KQ2.8543");
    CurSuit = 1;
    EXPECT_TRUE(FindKingQueenSuit());
    EXPECT_EQ(ChosenSuit, 3);  // spades skipped, hearts headed by the ace
    LoadNorth("A43.K42.Q52.8543");
    EXPECT_FALSE(FindKingQueenSuit());
}
