// Auctions begun with a two-level opening in the weak-two system: the
// answers to a weak two and to the strong 2C, the opener's rebids, the
// responder's rebids and the late calls, each from a fixed hand after a
// fixed auction (hands are written spades.hearts.clubs.diamonds; North
// deals and opens, so South answers).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/unbid_suit_by_length.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TwoBidRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

const std::vector<ConvSetting> kGerberOnly = {{"BlackWoodF", 0}, {"GerberF", 1}};

void PrintTo(const TwoBidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TwoBidRow>;

class TwoBids : public ::testing::TestWithParam<TwoBidRow> {
protected:
    void TearDown() override { SetConvs({{"BlackWoodF", 1}, {"GerberF", 0}}); }
};

TEST_P(TwoBids, CallsAsTheRulesSay)
{
    const TwoBidRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const TwoBidRow kAnswersToWeakTwo[] = {
    {"over the take-out double four hearts and 4 HCP jump to game", "9532.Q832.Q32.32", {"2H", "X"}, {}, "4H"},
    {"over a 3C overcall three spades and 10 points raise", "K32.A532.932.QJ2", {"2S", "3C"}, {}, "3S"},
    {"three spades and 2 HCP jump to game", "932.8532.Q932.32", {"2S", "P"}, {}, "4S"},
    {"10 HCP and two small hearts pass", "A932.32.K932.QJ2", {"2H", "P"}, {}, "P"},
    {"17 HCP, a singleton heart and six spades: the new suit", "AKQJ32.2.A32.K32", {"2H", "P"}, {}, "2S"},
    {"16 HCP and two hearts ask with 2NT", "AK32.K2.AQ32.432", {"2H", "P"}, {}, "2N"},
    {"after 2D, 17 HCP balanced with Q-x of diamonds: 3NT", "AQ32.KQ32.KJ2.Q2", {"2D", "P"}, {}, "3N"},
    {"after 2D, a flat 17 with three diamonds: game in diamonds", "AQ32.KQ2.KJ2.Q32", {"2D", "P"}, {}, "4D"},
    {"three spades, 26 adjusted points and the spade ace: slam", "AQ2.AK2.AKQ32.32", {"2S", "P"}, {}, "4N"},
};
INSTANTIATE_TEST_SUITE_P(AnswerWeakTwo, TwoBids, ::testing::ValuesIn(kAnswersToWeakTwo), RowName);

const TwoBidRow kAnswersToStrongTwo[] = {
    {"6 HCP 4-3-3-3: the waiting 2D", "Q432.K32.432.J32", {"2C", "P"}, {}, "2D"},
    {"9 HCP with five diamonds headed by the king, unbalanced", "4.Q32.A432.K5432", {"2C", "P"}, {}, "3D"},
    {"9 HCP balanced with five diamonds headed by the king: 2NT", "432.Q32.A2.K5432", {"2C", "P"}, {}, "2N"},
    {"10 HCP, five spades headed by the ten and K-Q-x-x hearts", "T5432.KQ32.A2.J2", {"2C", "P"}, {}, "2H"},
    {"8 HCP and six clubs is not positive", "32.432.KQJ432.Q2", {"2C", "P"}, {}, "2D"},
};
INSTANTIATE_TEST_SUITE_P(AnswerStrongTwo, TwoBids, ::testing::ValuesIn(kAnswersToStrongTwo), RowName);

const TwoBidRow kOpenerRebids[] = {
    {"2H-3H with 13 adjusted points: game", "32.KQJ932.A32.32", {"2H", "P", "3H", "P"}, {}, "4H"},
    {"2H-3H with 12 adjusted points: pass", "32.KQJ932.K32.32", {"2H", "P", "3H", "P"}, {}, "P"},
    {"2D-2NT with A-K-Q of diamonds: 3NT", "32.32.432.AKQ932", {"2D", "P", "2N", "P"}, {}, "3N"},
    {"2D-2NT with K-Q-J of diamonds: 3D", "32.32.A32.KQJ932", {"2D", "P", "2N", "P"}, {}, "3D"},
    {"2C-2D, 23 HCP 4-3-3-3 with four clubs: 3NT", "AK2.AQ2.KQ32.AJ2", {"2C", "P", "2D", "P"}, {}, "3N"},
    {"2C-2D, 23 HCP 4-3-3-3 with four spades: 2NT", "AK32.AQ2.KQ2.AJ2", {"2C", "P", "2D", "P"}, {}, "2N"},
};
INSTANTIATE_TEST_SUITE_P(OpenerRebid, TwoBids, ::testing::ValuesIn(kOpenerRebids), RowName);

const TwoBidRow kResponderRebidsAfterWeakTwo[] = {
    {"2H-2NT-3H, three hearts and a good loser count: game", "AK3.432.KQ32.KJ2", {"2H", "P", "2N", "P", "3H", "P"}, {},
     "4H"},
    {"2S-3H-4H, six hearts and 26 adjusted: six", "A2.AKQJ32.AKQ.32", {"2S", "P", "3H", "P", "4H", "P"}, {}, "6H"},
    {"2D-2NT-3D, small singleton diamond, three stoppers, 19: 3NT", "AK32.AQ32.KQJ2.2", {"2D", "P", "2N", "P", "3D", "P"},
     {}, "3N"},
    {"2D-2NT-3D, the same shape with 26: 6NT", "AKJ2.AKQ2.AKQ2.2", {"2D", "P", "2N", "P", "3D", "P"}, {}, "6N"},
};
INSTANTIATE_TEST_SUITE_P(ResponderRebidWeakTwo, TwoBids, ::testing::ValuesIn(kResponderRebidsAfterWeakTwo), RowName);

const TwoBidRow kResponderRebidsAfterStrongTwo[] = {
    {"2C-2D-3NT, 4 HCP with a king: pass", "K432.432.432.J32", {"2C", "P", "2D", "P", "3N", "P"}, {}, "P"},
    {"2C-2D-4NT natural, a king and 6 total: 6NT", "K432.Q32.432.J32", {"2C", "P", "2D", "P", "4N", "P"}, kGerberOnly,
     "6N"},
    {"2C-2D-4NT natural, a king and 7 total: 7NT", "K432.Q32.Q32.J32", {"2C", "P", "2D", "P", "4N", "P"}, kGerberOnly,
     "7N"},
    {"2C-2D-2NT, four-four in the majors and 8: Stayman", "Q432.K432.J2.Q2", {"2C", "P", "2D", "P", "2N", "P"}, {}, "3C"},
    {"2C-2D-2NT, five-five in the majors, two aces: 6NT", "A5432.A5432.2.32", {"2C", "P", "2D", "P", "2N", "P"}, {}, "6N"},
    {"2C-2D-2H, four hearts and a singleton club: splinter", "5432.Q432.2.K432", {"2C", "P", "2D", "P", "2H", "P"}, {},
     "4C"},
    {"2C-2D-2S, Q-x-x of spades and a doubleton: spades", "Q32.J432.5432.32", {"2C", "P", "2D", "P", "2S", "P"}, {},
     "3S"},
    {"2C-2D-3C, three clubs 4-3-3-3, 1 HCP: the double negative", "5432.J32.432.432",
     {"2C", "P", "2D", "P", "3C", "P"}, {}, "3N"},
    {"2C-2H-2NT, 10 HCP 4-3-3-3: Gerber", "A432.K32.J32.Q32", {"2C", "P", "2H", "P", "2N", "P"}, {}, "4C"},
    {"2C-2H-2NT, 9 HCP 4-3-3-3: 3NT", "A432.K32.J32.J32", {"2C", "P", "2H", "P", "2N", "P"}, {}, "3N"},
    {"2C-2H-3NT, five hearts 5-3-3-2 and 8 HCP: Gerber", "432.KQ432.J2.Q32", {"2C", "P", "2H", "P", "3N", "P"}, {},
     "4C"},
    {"2C-2NT-6NT with 13 total: 7NT", "KQ2.KJ2.Q432.K32", {"2C", "P", "2N", "P", "6N", "P"}, {}, "7N"},
};
INSTANTIATE_TEST_SUITE_P(ResponderRebidStrongTwo, TwoBids, ::testing::ValuesIn(kResponderRebidsAfterStrongTwo), RowName);

const TwoBidRow kLateCalls[] = {
    {"after the waiting answer partner's 3NT, no long suit: pass", "Q5432.32.J32.K32",
     {"2C", "P", "2D", "P", "2H", "P", "2S", "P", "3N", "P"}, {}, "P"},
    {"partner's 6C, A-x-x-x-x-x of diamonds and Q-x of clubs: 7C", "K32.K2.Q2.A65432",
     {"2C", "P", "3D", "P", "3H", "P", "4D", "P", "6C", "P"}, {}, "7C"},
    {"partner's 6C, the club king instead of the queen: pass", "K32.K2.K2.A65432",
     {"2C", "P", "3D", "P", "3H", "P", "4D", "P", "6C", "P"}, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(LateStrongTwoCall, TwoBids, ::testing::ValuesIn(kLateCalls), RowName);

// A pass the two-bid rules choose without making it: the fourth call leaves
// it pending (PassChosenF). A weak hand goes on to the weak-hand run, whose
// exit block makes the pass; otherwise the responder's rebid after a forcing
// response completes the pending call and makes it.
const TwoBidRow kPendingPasses[] = {
    {"2H-2NT-3H, two hearts and 16 adjusted: pass", "AK32.32.KQ32.QJ2", {"2H", "P", "2N", "P", "3H", "P"}, {}, "P"},
    {"2C-2D-2NT, 2 total points: pass", "QJ4.T65.T743.863", {"2C", "P", "2D", "P", "2N", "P"}, {}, "P"},
    {"2C-2D-3C, three clubs, five diamonds, 1 HCP: pass", "432.J2.432.65432", {"2C", "P", "2D", "P", "3C", "P"}, {},
     "P"},
    {"2C-2NT-6NT with 12 total: pass", "KQ2.KJ2.Q432.Q32", {"2C", "P", "2N", "P", "6N", "P"}, {}, "P"},
};

class PendingPass : public TwoBids {};

TEST_P(PendingPass, IsChosenThenMade)
{
    const TwoBidRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_TRUE(PassChosenF) << row.Name;
}
INSTANTIATE_TEST_SUITE_P(ResponderRebid, PendingPass, ::testing::ValuesIn(kPendingPasses), RowName);

} // namespace

TEST(TwoBidMarks, JumpsSplintersAndStayman)
{
    // The jump to game over the take-out double is marked as the side's jump.
    EXPECT_EQ(CallAfter("9532.Q832.Q32.32", 1, {"2H", "X"}), "4H");
    EXPECT_TRUE(SideJumpBid());
    // The positive 3D answer is a jump shift.
    EXPECT_EQ(CallAfter("4.Q32.A432.K5432", 1, {"2C", "P"}), "3D");
    EXPECT_TRUE(HasJumpShifted());
    // The splinter is recorded with its bidder and strain, hearts agreed.
    EXPECT_EQ(CallAfter("5432.Q432.2.K432", 1, {"2C", "P", "2D", "P", "2H", "P"}), "4C");
    EXPECT_EQ(SplinterBid.Bidder, 'S');
    EXPECT_EQ(SplinterBid.Strain, 'c');
    EXPECT_EQ(SideAgreedSuit(), 'h');
    // 3C over 2NT is Stayman.
    EXPECT_EQ(CallAfter("Q432.K432.J2.Q2", 1, {"2C", "P", "2D", "P", "2N", "P"}), "3C");
    EXPECT_TRUE(SideUsedStayman());
    // The double negative notrump is alerted.
    DoubleNegativeAlert = false;
    EXPECT_EQ(CallAfter("5432.J32.432.432", 1, {"2C", "P", "2D", "P", "3C", "P"}), "3N");
    EXPECT_TRUE(DoubleNegativeAlert);
    // Opener's 3NT over the waiting 2D with four clubs marks the jump shift.
    EXPECT_EQ(CallAfter("AK2.AQ2.KQ32.AJ2", 1, {"2C", "P", "2D", "P"}), "3N");
    EXPECT_TRUE(HasJumpShifted());
}

TEST(TwoBidBookkeeping, TheAnswerIsBookedAsTheSideSecondBid)
{
    // The answer made by the dispatcher is the side's second bid, which the
    // opener's rebid reads: 2NT over the waiting 2D, not a pass.
    CallAfter("Q432.K32.432.J32", 1, {"2C", "P"});
    TCallRec second;
    SideSecondBid(second);
    EXPECT_EQ(second.Level, '2');
    EXPECT_EQ(second.Strain, 'd');
    EXPECT_EQ(second.By, 'S');
}

TEST(AceReplies, BlackwoodAndGerberCountTheAces)
{
    SetUpTurn("A432.K32.A32.432", 1, {"2C", "P", "2D", "P", "4N", "P"});
    WideChar strain = 'b';
    BlackwoodReply(strain);
    EXPECT_EQ(Auction.NewLevel, '5');
    EXPECT_EQ(strain, 'h');
    GerberReply(strain);
    EXPECT_EQ(Auction.NewLevel, '4');
    EXPECT_EQ(strain, 's');
    SetUpTurn("5432.K32.432.432", 1, {"2C", "P", "2D", "P", "4N", "P"});
    BlackwoodReply(strain);
    EXPECT_EQ(strain, 'c');
    GerberReply(strain);
    EXPECT_EQ(strain, 'd');
}

TEST(AceReplies, TheFourthCallReplyIsMadeAndBooked)
{
    SetUpTurn("A432.K32.A32.432", 1, {"2C", "P", "2D", "P", "4N", "P"});
    bool decided = false;
    MakeAceAskReply(decided);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(LevelFixedF);
    EXPECT_EQ(LastCallText(), "5H");
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, '5');
    EXPECT_EQ(fourth.Strain, 'h');
    LevelFixedF = false;
    // Over anything but 4NT or 4C nothing is done.
    SetUpTurn("A432.K32.A32.432", 1, {"2C", "P", "2D", "P", "3N", "P"});
    decided = false;
    MakeAceAskReply(decided);
    EXPECT_FALSE(decided);
}

TEST(UnbidSuitByLength, TheLongestSuitNobodyNamed)
{
    bool decided = false;
    WideChar strain = 'b';
    // Partner opened 2C and rebid 2S after the waiting 2D: hearts and
    // diamonds are unnamed by the side's first bid and last call; with 19
    // points either counts, and the five hearts are longer.
    SetUpTurn("32.KQ432.32.AK32", 1, {"2C", "P", "2D", "P", "2S", "P"});
    TotalPts = 19;
    UnbidSuitByLength(decided, strain);
    EXPECT_TRUE(decided);
    EXPECT_EQ(strain, 'h');
    // Below 19 a suit counts only when the side's first bid ranks above it:
    // over a club opening none of hearts and diamonds does.
    TotalPts = 10;
    decided = false;
    UnbidSuitByLength(decided, strain);
    EXPECT_FALSE(decided);
}
