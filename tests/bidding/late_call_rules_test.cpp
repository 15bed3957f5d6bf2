// The late call rules after two-bid and Stayman auctions, run on a frame
// loaded as the late-auction decider loads it at entry. A row gives South's
// hand (spades, hearts, clubs, diamonds), the auction from North's deal (the
// side's calls booked as the computer's call makers book them; South makes
// the side's sixth call), the switches changed, the side's agreed strain and
// Stayman mark, and what the rules did: the call made, "P" for a pass chosen
// and left to the exit, "" for nothing decided.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::late_rounds::LateAuctionFrame;

namespace {

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"TwoWeakBidF", 1}, {"TwoStrongBidF", 0},
                                            {"BenjF", 0}, {"JTBF", 0}};

struct LateRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';
    bool Stayman = false;
};

void PrintTo(const LateRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
const auto RowName = RowNameOf<LateRow>;

// South's turn after the row's auction, with the row's marks.
void SetUpSouth(const LateRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(1);
    SetDealtHandSHCD(3, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(3);
    Auction.StaymanNS = row.Stayman;
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
}

// What the rules did on the frame: the call recorded, a pass chosen, or "".
std::string Outcome(const LateAuctionFrame& f, i32 callsBefore)
{
    if (RecordedCallCount() > callsBefore) return LastCallText();
    if (f.Decided && PassChosenF) return "P";
    return f.Decided ? "decided" : "";
}

class LateCallRulesRows : public ::testing::TestWithParam<LateRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(LateCallRulesRows, DoWhatTheRowSays)
{
    const LateRow& row = GetParam();
    SetUpSouth(row);
    ASSERT_EQ(SideRound(), 5) << "South makes the side's sixth call";
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateCallRules(f);
    EXPECT_LE(RecordedCallCount(), before + 1) << "one call at most";
    EXPECT_EQ(Outcome(f, before), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- Two-bid auctions ----

// Partner's weak 2H, our 2NT ask, partner's 3D feature, our 3H, partner's 4H.
const std::vector<std::string> kWeakTwoGame = {"2H", "P", "2N", "P", "3D", "P", "3H", "P", "4H", "P"};
// Partner's weak 2D, our 2H, partner's 2NT, our 3C, partner's 3NT.
const std::vector<std::string> kWeakDiamondsThreeNotrump = {"2D", "P", "2H", "P", "2N", "P", "3C", "P", "3N", "P"};

const LateRow kTwoBidRows[] = {
    {"after partner's weak two a game is passed", "A32.K32.KQ32.Q32", kWeakTwoGame, {}, "P"},
    {"partner's 3NT over a weak diamond two: a void and nineteen try for slam in diamonds", "AKQ2.AKJ32..Q432",
     kWeakDiamondsThreeNotrump, {}, "4D"},
    {"the same without the void passes", "AKQ2.AKJ3.Q2.Q32", kWeakDiamondsThreeNotrump, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(TwoBids, LateCallRulesRows, ::testing::ValuesIn(kTwoBidRows), RowName);

// ---- Stayman auctions ----

// 1NT, Stayman, 2H, our 2NT, partner's 3S.
const std::vector<std::string> kStaymanSpadesOverTwoNotrump = {"1N", "P", "2C", "P", "2H", "P", "2N", "P", "3S", "P"};
// 1NT, Stayman, 2H, our 4C ask, partner's 4S.
const std::vector<std::string> kStaymanClubAsk = {"1N", "P", "2C", "P", "2H", "P", "4C", "P", "4S", "P"};
// 1NT, Stayman, 2D, our 3C, partner's 4C / 5C.
const std::vector<std::string> kStaymanClubsAtFour = {"1N", "P", "2C", "P", "2D", "P", "3C", "P", "4C", "P"};
const std::vector<std::string> kStaymanClubsAtFive = {"1N", "P", "2C", "P", "2D", "P", "3C", "P", "5C", "P"};
// 1NT, Stayman, 2D, our 2NT, partner's 3D.
const std::vector<std::string> kStaymanDiamondsOverTwoNotrump = {"1N", "P", "2C", "P", "2D", "P", "2N", "P", "3D", "P"};
// 1NT, Stayman, 2H, our 2S, partner's 3H.
const std::vector<std::string> kStaymanHeartsRepeated = {"1N", "P", "2C", "P", "2H", "P", "2S", "P", "3H", "P"};

const LateRow kStaymanRows[] = {
    {"values over partner's spades: spades at the cheapest level", "Q32.K432.KJ2.Q32", kStaymanSpadesOverTwoNotrump,
     {}, "4S", 'b', true},
    {"a weak hand without four spades returns to notrump", "Q32.Q432.J32.432", kStaymanSpadesOverTwoNotrump, {},
     "3N", 'b', true},
    {"four spades and seven adjusted points under 16-18: spades", "KJ32.Q32.J32.432", kStaymanSpadesOverTwoNotrump,
     {{"T15_17", 0}, {"T16_18", 1}}, "4S", 'b', true},
    {"the same under 15-17: notrump", "KJ32.Q32.J32.432", kStaymanSpadesOverTwoNotrump, {}, "3N", 'b', true},
    {"without the Stayman mark nothing fires", "Q32.Q432.J32.432", kStaymanSpadesOverTwoNotrump, {}, "", 'b',
     false},
    {"the club ask answered: six notrump with a stopper in the unshown suit", "32.AK32.KQ32.KQ2", kStaymanClubAsk,
     {}, "6N", 'b', true},
    {"a minor agreed at the four level with slam values: ace ask", "A2.K32.AKJ432.K2", kStaymanClubsAtFour, {},
     "4N", 'c', true},
    {"the same at the five level: six at the advanced level", "A2.K32.AKJ432.K2", kStaymanClubsAtFive, {}, "6C",
     'c', true},
    {"partner's minor after Stayman is passed", "Q32.Q432.J32.432", kStaymanDiamondsOverTwoNotrump, {}, "P", 'b',
     true},
    {"five hearts and little: raise to game", "32.KJ432.Q32.432", kStaymanHeartsRepeated, {}, "4H", 'h', true},
    {"five hearts and sixteen: ace ask", "A2.KQ432.A32.K32", kStaymanHeartsRepeated, {}, "4N", 'h', true},
};
INSTANTIATE_TEST_SUITE_P(Stayman, LateCallRulesRows, ::testing::ValuesIn(kStaymanRows), RowName);

// ---- Rules that end the decider ----

struct Turn {
    bool Decided = false;
    LateAuctionFrame F{Decided};
    i32 Before = 0;
};

void RunRules(const LateRow& row, Turn& t)
{
    SetUpSouth(row);
    LoadLateAuctionFrame(t.F);
    t.Before = RecordedCallCount();
    late_rounds::LateCallRules(t.F);
}

TEST(LateCallRulesEnds, SixNotrumpOverTheMajorFitEndsTheDeciderAtOnce)
{
    PrefsRestore keep;
    Turn t;
    RunRules({"", "K32.AK32.KQ32.Q2", kStaymanClubAsk, {}, "", 's', true}, t);
    EXPECT_EQ(LastCallText(), "6N");
    EXPECT_TRUE(t.Decided);
    EXPECT_TRUE(t.F.ReturnNow) << "no common exit: the sixth bid is not recorded";
}

TEST(LateCallRulesEnds, AWeakHandPassesAtOnceAndTheTurnIsDecided)
{
    PrefsRestore keep;
    Turn t;
    RunRules({"", "KJ32.Q32.J32.432", kStaymanSpadesOverTwoNotrump, {{"T15_17", 0}, {"T12_14", 1}}, "", 'b', true},
             t);
    EXPECT_EQ(RecordedCallCount(), t.Before + 1);
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(t.F.ReturnNow);
    // Set so that a later-round decider that called this one makes no
    // second call.
    EXPECT_TRUE(t.Decided);
}

// Partner's strong 2C, our 2D, partner's 2H, our 3H, partner's 4H.
const std::vector<std::string> kStrongTwoGame = {"2C", "P", "2D", "P", "2H", "P", "3H", "P", "4H", "P"};
// Partner's strong 2C, our 2H, partner's 3H, our 4H, partner's 5NT.
const std::vector<std::string> kStrongTwoGrandSlamForce = {"2C", "P", "2H", "P", "3H", "P", "4H", "P", "5N", "P"};

TEST(LateCallRulesStrongTwo, EveryOtherStrongTwoAuctionGoesToItsOwnDecider)
{
    PrefsRestore keep;
    Turn t;
    RunRules({"", "32.KJ32.Q432.432", kStrongTwoGame, {}, ""}, t);
    EXPECT_TRUE(t.Decided) << "decided before the strong-two decider runs";
    EXPECT_LE(RecordedCallCount(), t.Before + 1);
}

TEST(LateCallRulesStrongTwo, ASlamSequenceAfterPartnersBidSkipsTheGroup)
{
    PrefsRestore keep;
    SetUpSouth({"", "32.KJ32.Q432.432", kStrongTwoGame, {}, ""});
    SetSideSlamStage('1');
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateCallRules(f);
    EXPECT_FALSE(decided);
    EXPECT_EQ(RecordedCallCount(), before);
}

TEST(LateCallRulesStrongTwo, PartnersGrandSlamForceIsAnswered)
{
    PrefsRestore keep;
    SetUpSouth({"", "32.AKJ32.Q432.32", kStrongTwoGrandSlamForce, {}, "", 'h'});
    GrandSlamForceBidder = 'N';
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateCallRules(f);
    EXPECT_TRUE(decided);
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText()[0], '6') << LastCallText();
}

} // namespace
