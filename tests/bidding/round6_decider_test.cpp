// The partnership's seventh call through the round dispatcher: the row gives
// North's hand (spades, hearts, clubs, diamonds), the auction from North's
// deal (every call of the side booked as the side's bid, as the computer's
// call makers book them), the switches changed and North's call.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/late_rounds/round6_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SixthRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    // What the side's earlier call makers recorded: the agreed strain
    // ('b' none) and the suits the side has cue-bid ("" none).
    WideChar Agreed = 'b';
    const char* Cued = "";
};

void PrintTo(const SixthRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SixthRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"NwMinorF", 1},
                                            {"BlackWoodF", 1}, {"GerberF", 0}, {"ACOLF", 0}};

std::string NorthsSeventhCall(const SixthRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(1);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(1);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (*row.Cued) MarkSideCueBid();
    for (const char* c = row.Cued; *c; ++c) MarkSuitCueBid(*c);
    EXPECT_EQ(SideRound(), 6) << "North makes the side's seventh call";
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class RoundSix : public ::testing::TestWithParam<SixthRow> {};

TEST_P(RoundSix, MakesTheCallItsRowSays)
{
    const SixthRow& row = GetParam();
    EXPECT_EQ(NorthsSeventhCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1NT, Stayman, 2NT, 3NT, partner's quantitative 4NT.
const std::vector<std::string> kQuantitative = {"1N", "P", "2C", "P", "2D", "P", "2N", "P", "3N", "P", "4N", "P"};
// Hearts raised to game, partner's 4NT.
const std::vector<std::string> kHeartGameThenAsk = {"1H", "P", "2C", "P", "2H", "P", "3H", "P", "4H", "P", "4N", "P"};
// 1C 1H 1NT, new minor forcing 2D, hearts shown, partner's 3H.
const std::vector<std::string> kNewMinorThreeHearts = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2H", "P", "3H", "P"};

const SixthRow kFirstRun[] = {
    {"a maximum accepts partner's quantitative 4NT", "AQ54.KQ3.KJ3.Q32", kQuantitative, {}, "6N"},
    {"a minimum declines: nothing fires and the seat passes", "AQ54.KQ3.Q43.J32", kQuantitative, {}, "P"},
    {"partner's 4NT over our game is answered by the aces: two", "AK543.AQ854.K2.2", kHeartGameThenAsk, {}, "5H"},
    {"the same ask with one ace", "KQ543.AQ854.K2.2", kHeartGameThenAsk, {}, "5D"},
    {"after new minor forcing three-card support agrees partner's major", "A54.K92.KQ643.Q2", kNewMinorThreeHearts, {},
     "4H"},
    {"with a doubleton the seat goes for notrump", "A54.K2.KQ643.Q92", kNewMinorThreeHearts, {}, "3N"},
    // Nothing agreed and no cue bid: the hand goes to the late-auction
    // decider, whose closing slam step hands it to the later rounds'
    // fallback; its notrump ends the turn.
    {"without new minor forcing the row stands aside and the late-auction decider bids", "A54.K92.KQ643.Q2",
     kNewMinorThreeHearts, {{"NwMinorF", 0}}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(FirstRun, RoundSix, ::testing::ValuesIn(kFirstRun), RowName);

// Clubs agreed over our hearts, partner's 4C after our 3S cue bid.
const std::vector<std::string> kClubsAgreedCues = {"1H", "P", "2C", "P", "3C", "P", "3D", "P", "3S", "P", "4C", "P"};
// Diamonds agreed over our hearts, partner's 4D.
const std::vector<std::string> kDiamondsAgreedCues = {"1H", "P", "2D", "P", "3D", "P", "3S", "P", "4C", "P", "4D", "P"};
// Spades agreed at once, cue bids, partner's leap to 6H.
const std::vector<std::string> kSpadesThenSixHearts = {"1S", "P", "2H", "P", "3S", "P", "4C", "P", "4D", "P", "6H", "P"};
// Clubs bid and rebid, partner ends in 3NT.
const std::vector<std::string> kClubsThenThreeNotrump = {"1C", "P", "1H", "P", "2C", "P", "2S", "P", "3C", "P", "3N", "P"};

const SixthRow kCueBidRows[] = {
    {"the ace of the one suit still uncued is cue-bid when it ranks above the agreed suit", "K2.AKJ54.K32.AQ2",
     kClubsAgreedCues, {}, "4D", 'c', "shc"},
    {"the ace of the one suit uncued below the agreed suit: small slam", "K2.AKJ54.A2.KQ32", kDiamondsAgreedCues, {},
     "6D", 'd', "shd"},
    {"with every suit cued and trumps K-Q, a grand over partner's six of another suit", "KQJ54.KQ3.K2.A32",
     kSpadesThenSixHearts, {}, "7S", 's', "shcd"},
    {"over partner's 3NT a six-card minor without extras passes", "K2.A54.KQJ432.32", kClubsThenThreeNotrump, {},
     "P", 'c'},
};
INSTANTIATE_TEST_SUITE_P(CueBids, RoundSix, ::testing::ValuesIn(kCueBidRows), RowName);

// Four suits bid up the line, our 1NT, partner's 4NT.
const std::vector<std::string> kUpTheLineThenFourNotrump = {"1C", "P", "1D", "P", "1H", "P", "1S", "P", "1N", "P", "4N", "P"};
// Clubs, partner's hearts, our clubs again, partner's 2S, our 3C, partner's 3NT.
const std::vector<std::string> kFourthSuitThenThreeNotrump = {"1C", "P", "1H", "P", "2C", "P", "2S", "P", "3C", "P", "3N", "P"};

const SixthRow kLongSuitRows[] = {
    {"partner's 4NT over our 1NT rebid: a balanced 13 accepts", "K54.Q32.AJ32.K32", kUpTheLineThenFourNotrump, {}, "6N"},
    {"the same with 12 declines", "K54.Q32.AJ32.Q32", kUpTheLineThenFourNotrump, {}, "P"},
    {"partner's 3NT with no fit and no extras is passed", "K2.J54.AQJ43.Q32", kFourthSuitThenThreeNotrump, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(LongSuitRows, RoundSix, ::testing::ValuesIn(kLongSuitRows), RowName);

// A first-run row that hands over to the slam rules after partner's DOPI
// answer: the asker's decision signs off in the agreed hearts, and the turn
// ends with exactly one call (no later rule adds a second).
TEST(RoundSixTail, AHandOverToTheSlamRulesEndsInOneCall)
{
    SixthRow row{"partner's DOPI continuation", "AQ54.KQ3.KJ3.Q32",
                 {"1H", "P", "2C", "P", "2H", "P", "3H", "P", "4N", "P", "5C", "P"}, {}, "5H"};
    ResetDoubleState();
    SetConvs(kDefaults);
    FreshDeal(1);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(1);
    DOPIBidder = PartnerLetter();
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), row.Expected);
}

} // namespace

namespace {

// A second-run row that does not wait for an undecided turn makes no call
// once the seat has called in this turn: after our own 5S this turn, the
// strong-two long-suit slam row would otherwise bid 6S as a second call.
TEST(RoundSixOneCall, ARowAfterACallThisTurnAddsNoSecondCall)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    FreshDeal(1);
    SetDealtHandSHCD(1, "AKQJ54.AK2.A2.K2");
    BuildPointTable();
    ScriptLongAuction({"2C", "P", "2D", "P", "2S", "P", "3S", "P", "4N", "P", "5H", "P"});
    Auction.StrongTwoOpenedNS = true;  // as the strong opening's call maker records it
    ScriptCall(1, "5S");
    ActAs(1);
    ASSERT_TRUE(SideOpenedStrongTwo());

    late_rounds::Round6Frame f;
    f.Decided = true;
    f.Agreed = 's';
    f.Second.Strain = 'd';
    f.Second.Level = '2';
    f.LongLen = 6;
    AdjPts = 25;
    const i32 before = RecordedCallCount();
    late_rounds::Round6SecondRun(f);
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_EQ(LastCallText(), "5S");
}

} // namespace
