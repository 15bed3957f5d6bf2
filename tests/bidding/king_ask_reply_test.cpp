// The answers to partner's king asks at stage '1': the kings counted at the
// six level after 5NT (or at the five level after 5C), the agreed suit with
// a short suit, the pass over partner's sign-off, the grand-slam jump after
// the seat's own splinter and the hand-over to the key-card continuation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/slam/slam_dispatch.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/slam_turn.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// North opened 1S, South raised, North asked, South answered 5H and North
// asked for kings with 5NT: South answers.
const Calls kKingAsk = {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "5N", "P"};

using Turn = SlamTurn;

Turn Reply(const char* hand, const Calls& calls, WideChar agreed, const std::vector<ConvSetting>& convs,
           WideChar asker = 'N')
{
    return StageOneTurn(hand, calls, agreed, convs, asker);
}

struct KingRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const KingRow& r, std::ostream* os) { *os << r.Name; }

class PlainKingCount : public ::testing::TestWithParam<KingRow> {};

TEST_P(PlainKingCount, SixLevelStepsByKings)
{
    PrefsRestore keep;
    const Turn t = Reply(GetParam().Hand, kKingAsk, 's', {{"RKCF", 0}});
    EXPECT_EQ(t.Call, GetParam().Expected);
    EXPECT_EQ(t.Stage, '2');
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainKingCount,
                         ::testing::Values(KingRow{"NoKing", "Q9842.Q73.J53.Q2", "6C"},
                                           KingRow{"OneKing", "Q9842.K73.J53.Q2", "6D"},
                                           KingRow{"KingBehindTheAceCounts", "Q9842.AK3.K53.Q2", "6H"},
                                           KingRow{"ThreeKings", "K9842.K73.K53.Q2", "6S"},
                                           KingRow{"FourKingsLikeNone", "K9842.K73.K53.K2", "6C"}));

TEST(PlainKingCount, RecordsTheKingsShown)
{
    PrefsRestore keep;
    Reply("Q9842.AK3.K53.Q2", kKingAsk, 's', {{"RKCF", 0}});
    EXPECT_EQ(Auction.KingsShownNS, 2);
}

TEST(GrandSlamJump, OwnSplinterWithTheQueenAndFewLosersBidsSeven)
{
    PrefsRestore keep;
    const char* hand = "KQ9842.KQ3.AK5.2";
    EXPECT_EQ(Reply(hand, kKingAsk, 's', {{"RKCF", 0}}).Call, "6S");
    SetConvs({{"RKCF", 0}});
    SetUpTurn(hand, kNorth, kKingAsk);
    SetSideAgreedSuit('s');
    BlackwoodAsker = 'N';
    SplinterBid = {'S', 'd'};
    SetSideLevel1();
    bool done = false;
    ContinueSlamConv(done);
    EXPECT_EQ(LastCallText(), "7S");
}

TEST(KingAskReply, KeyCardsCountTheKingsOutsideTheTrumps)
{
    // With key cards the trump king was shown already: three kings with the
    // trump king answer as two.
    PrefsRestore keep;
    EXPECT_EQ(Reply("K9842.K73.K53.Q2", kKingAsk, 's', {{"RKCF", 1}}).Call, "6H");
}

TEST(KingAskReply, AgreedSuitWithAVoidBelowPartnersAsk)
{
    // Hearts agreed, partner's 5S after the answer: with a void the seat
    // bids the agreed suit.
    PrefsRestore keep;
    const Calls calls = {"1H", "P", "3H", "P", "4N", "P", "5D", "P", "5S", "P"};
    EXPECT_EQ(Reply("Q984.QJ842.AJ53.", calls, 'h', {{"RKCF", 0}}).Call, "6H");
    EXPECT_EQ(Reply("Q98.QJ842.AJ53.2", calls, 'h', {{"RKCF", 0}}).Call, "6H");
    EXPECT_EQ(Reply("Q98.QJ842.KJ5.32", calls, 'h', {{"RKCF", 0}}).Call, "6D");
}

TEST(KingAskReply, ClubsAgreedBidsNotrumpOverTheAsk)
{
    PrefsRestore keep;
    const Calls calls = {"1C", "P", "3C", "P", "4N", "P", "5D", "P", "5H", "P"};
    EXPECT_EQ(Reply("Q98.Q42.KQ842.K3", calls, 'c', {{"RKCF", 0}}).Call, "5N");
}

TEST(KingAskReply, PassesPartnersSignOff)
{
    PrefsRestore keep;
    const Calls calls = {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "5S", "P"};
    const Turn t = Reply("Q9842.K73.K53.Q2", calls, 's', {{"RKCF", 0}});
    EXPECT_EQ(t.Call, "P");
    EXPECT_EQ(t.Stage, '2');
    EXPECT_TRUE(SlamConvUsedF);
}

TEST(GerberKingReply, FiveLevelStepsByKings)
{
    PrefsRestore keep;
    const Calls calls = {"1N", "P", "4C", "P", "4S", "P", "5C", "P"};
    const std::vector<ConvSetting> gerber = {{"BlackWoodF", 0}, {"GerberF", 1}, {"RKCF", 0}};
    const Turn three = Reply("KQ84.KQ7.AK3.Q82", calls, 'b', gerber, 'S');
    EXPECT_EQ(three.Call, "5N");
    EXPECT_EQ(three.Stage, '2');
    EXPECT_EQ(Reply("KQ84.KQ7.AK3.K82", calls, 'b', gerber, 'S').Call, "5D");
    EXPECT_EQ(Reply("QJ84.QJ7.AQ3.A82", calls, 'b', gerber, 'S').Call, "5D");
    EXPECT_EQ(Reply("QJ84.KJ7.AQ3.A82", calls, 'b', gerber, 'S').Call, "5H");
}

} // namespace
