// The defender's reads of its holding against the dummy's that the third
// card after the dummy's card asks: the bottom of the top sequence, an
// honour second in a side suit, a short side suit to plan, a long dummy
// suit to attack, and the defenders out of trumps. East is to play third to
// West's heart lead in four spades; the dummy (North) has played.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Table4 {
    const char* Name;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    const char* Lead;
    const char* DummyCard;
};

void SetEastToPlay(const Table4& t)
{
    const std::string west = CardsLeftOver({t.North, t.East, t.South}, {t.Lead, t.DummyCard});
    SetTable({"4s", 3, {t.North, t.East, t.South, west.c_str()}, "", {{4, t.Lead}, {1, t.DummyCard}}, 2});
    CurSuit = kHearts;
    LeadPlan = TLeadPlanRec{};
    AgreedStrainNS = AgreedStrainEW = 'b';
}

} // namespace

TEST(DummyHoldingReads, BottomOfTopSequence)
{
    struct Row {
        Table4 T;
        i32 Want;
    };
    const Row rows[] = {
        {{"K-Q-J-5: the jack", "KQ7.84.AQJ4.K53", "853.KQJ5.T98.J74", "AJT964.A2.K73.AQ", "HT", "H3"}, kJack},
        {{"A-Q-5: the ace alone", "KQ7.84.AQJ4.K53", "853.AQ5.T982.J74", "AJT964.K2.K73.AQ", "HT", "H3"}, kAce},
        {{"void: none", "KQ7.84.AQJ4.K53", "853..T9862.QJ742", "AJT964.AKQ2.K7.A", "HT", "H3"}, 0},
    };
    for (const Row& r : rows) {
        SetEastToPlay(r.T);
        EXPECT_EQ(BottomOfTopSequence(), r.Want) << r.T.Name;
    }
}

TEST(DummyHoldingReads, SideSuitHonourSecondAndShortSuitPlan)
{
    struct Row {
        Table4 T;
        bool HonourSecond;
        i32 Planned;  // 0: none
    };
    const Row rows[] = {
        {{"A-K-9 of clubs over the dummy's Q-J-x-x: the king second", "KQ7.84.QJ54.Q53", "852.J65.AK9.J742",
          "AJT964.AK.T32.AK", "HT", "H3"},
         true, 0},
        {{"no honour second, three diamonds: nothing", "KQ7.84.AQJ4.K53", "852.J765.T98.J74", "AJT964.AK.K73.AQ",
          "HT", "H3"},
         false, 0},
        {{"7-2 of diamonds under the dummy's ten: planned", "KQ7.84.AQJ4.T53", "8532.J765.T98.72",
          "AJT964.AK.K3.AKQ", "HT", "H3"},
         false, kDiamonds},
    };
    for (const Row& r : rows) {
        SetEastToPlay(r.T);
        EXPECT_EQ(HasSideSuitHonourSecond(), r.HonourSecond) << r.T.Name;
        EXPECT_EQ(PlanShortSideSuitVsDummy(), r.Planned != 0) << r.T.Name;
        if (r.Planned != 0) {
            EXPECT_EQ(ChosenSuit, r.Planned) << r.T.Name;
            EXPECT_EQ(LeadPlan.DefSuit, r.Planned) << r.T.Name;
            EXPECT_EQ(LeadPlan.DefSeat, kEast) << r.T.Name;
        }
    }
}

// East out of trumps: the defenders are out only once West has shown out
// of them too.
TEST(DummyHoldingReads, DefendersOutOfTrumps)
{
    const Table4 t{"East void in spades", "KQ7.84.AQJ4.K53", ".J765.T982.QJ764", "AJT9864.AK.K3.A8", "HT", "H3"};
    SetEastToPlay(t);
    EXPECT_FALSE(DefendersOutOfTrumps());
    ShowedOutOf(kWest, kSpades) = true;
    EXPECT_TRUE(DefendersOutOfTrumps());
    ShowedOutOf(kWest, kSpades) = false;
}

// Partner's queen of hearts wins over the dummy's low card; the dummy's
// clubs run six long with the ten second and East holds four of them.
// The attack on them needs hearts to be the side's suit.
TEST(DummyHoldingReads, CanAttackDummyLongSuit)
{
    const Table4 t{"A-J-x under partner's queen", "K7.84.AT9654.K5", "Q52.AJ5.KJ32.J74", "AJT986.K2.Q7.AQ9", "HQ",
                   "H3"};
    SetEastToPlay(t);
    EXPECT_FALSE(CanAttackDummyLongSuit());
    Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
    EXPECT_TRUE(CanAttackDummyLongSuit());
    AgreedStrainNS = 'c';
    EXPECT_FALSE(CanAttackDummyLongSuit());
    AgreedStrainNS = 'b';
    Auction.FirstBidEW = kEmptyCall;
}
