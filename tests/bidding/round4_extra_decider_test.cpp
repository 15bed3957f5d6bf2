// The round-four extra decider, called as the round-four decider calls it:
// the row gives North's hand (spades, hearts, clubs, diamonds), the auction
// from the dealer, the switches changed, what the side's earlier call makers
// recorded, and the outcome: North's call ("3S"), a pass asked for ("pass":
// no call made, the caller passes) or nothing decided ("").
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ExtraRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';     // the side's agreed strain before the turn
    bool Stayman = false;      // the side used Stayman
    bool TransferDone = false; // a transfer was completed
    bool CallFlag = false;     // the side's call flag (new minor forcing asked)
};

void PrintTo(const ExtraRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ExtraRow>;

const std::vector<ConvSetting> kDefaults = {
    {"T12_14", 0},      {"T15_17", 1},       {"T16_18", 0},      {"NwMinorF", 1},     {"LebensohlF", 1},
    {"D_O_N_TF", 0},    {"BrozelF", 0},      {"AstroF", 0},      {"CappellettiF", 0}, {"LandyF", 0},
    {"RpstraF", 0},     {"BeckerF", 0},      {"Transf_overF", 0}, {"DruryF", 0},      {"EnemyD_O_N_TF", 0},
    {"EnemyBrozelF", 0}, {"EnemyTransf_overF", 0}, {"RKCF", 0}, {"VelInvMinorR", 0}};

struct Outcome {
    bool Decided = false, PassWanted = false, TurnDone = false;
    WideChar Strain = 'b';
    i32 Calls = 0;  // calls the decider made
    std::string Call;
};

Outcome RunExtraDecider(const ExtraRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    EXPECT_EQ(seat, 1) << "North is to act";
    EXPECT_EQ(SideRound(), 4) << "the side's fifth call";
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    Auction.StaymanNS = row.Stayman;
    TransferDoneF = row.TransferDone;
    if (row.CallFlag) SetSideCallFlag();

    Outcome o;
    const i32 before = RecordedCallCount();
    Round4ExtraDecider(o.Decided, o.PassWanted, o.TurnDone, o.Strain);
    o.Calls = RecordedCallCount() - before;
    if (o.Calls > 0) o.Call = LastCallText();
    return o;
}

std::string Summary(const Outcome& o)
{
    if (o.PassWanted) return "pass";
    return o.Call;
}

class RoundFourExtra : public ::testing::TestWithParam<ExtraRow> {};

TEST_P(RoundFourExtra, LeavesTheOutcomeItsRowSays)
{
    const ExtraRow& row = GetParam();
    const Outcome o = RunExtraDecider(row);
    EXPECT_EQ(Summary(o), row.Expected) << row.Name;
    // One call at most, and the flags agree with it: a bid is decided, a
    // pass is left to the caller, nothing leaves every flag clear.
    if (o.PassWanted) {
        EXPECT_EQ(o.Calls, 0);
        EXPECT_FALSE(o.Decided);
    } else if (o.Calls == 1) {
        EXPECT_TRUE(o.Decided || o.TurnDone);
    } else {
        EXPECT_EQ(o.Calls, 0);
        EXPECT_FALSE(o.Decided);
        EXPECT_FALSE(o.TurnDone);
    }
}

// South's 1NT, West's DONT double, our 2C; West's 2D, our 2S, South's 2NT.
const std::vector<std::string> kTwoClubsOverDouble = {"1N", "X", "2C", "P", "P", "2D", "2S", "P", "2N", "P"};

const ExtraRow kTwoClubsGroup[] = {
    {"a six-card suit goes on at the cheapest level", "KQJ982.A2.K32.32", 3, kTwoClubsOverDouble, {}, "3S"},
    {"opening values over partner's notrump bid 3NT", "KQ32.K32.Q32.J32", 3, kTwoClubsOverDouble, {}, "3N"},
    {"the 15-17 range needs 11 HCP for notrump: 10 is not enough", "KQ32.K32.Q32.432", 3, kTwoClubsOverDouble,
     {}, "pass"},
    {"the 16-18 range takes 10", "KQ32.K32.Q32.432", 3, kTwoClubsOverDouble, {{"T15_17", 0}, {"T16_18", 1}},
     "3N"},
    {"a weak hand without DONT: the group still ends in a pass", "Q9832.32.432.432", 3, kTwoClubsOverDouble, {},
     "pass"},
    {"with DONT on the defence rules decide: the longer holding of our clubs", "Q9832.32.432.432", 3,
     kTwoClubsOverDouble, {{"D_O_N_TF", 1}}, "3C"},
};
INSTANTIATE_TEST_SUITE_P(TwoClubsOverInterference, RoundFourExtra, ::testing::ValuesIn(kTwoClubsGroup), RowName);

// Our 1NT, a transfer to spades completed, partner's four-level call.
const std::vector<std::string> kTransferThenGame = {"1N", "P", "2H", "P", "2S", "P", "4S", "P"};
const std::vector<std::string> kTransferThenFourDiamonds = {"1N", "P", "2H", "P", "2S", "P", "4D", "P"};
const std::vector<std::string> kTransferThenFourClubs = {"1N", "P", "2H", "P", "2S", "P", "4C", "P"};

const ExtraRow kTransferRows[] = {
    {"game in the agreed major is passed", "AQ2.KQ32.K32.Q32", 1, kTransferThenGame, {}, "pass", 's', false, true},
    {"without a completed transfer the rule stands aside", "AQ2.KQ32.K32.Q32", 1, kTransferThenGame, {}, "", 's'},
    {"partner's four-card minor with two of our trumps becomes the suit", "A2.KQ32.K32.AQ32", 1,
     kTransferThenFourDiamonds, {}, "5D", 's', false, true},
    {"with three trumps we go back to the agreed suit", "A32.KQ3.K32.AQ32", 1, kTransferThenFourClubs, {}, "4S",
     's', false, true},
};
INSTANTIATE_TEST_SUITE_P(TransfersAndCueBids, RoundFourExtra, ::testing::ValuesIn(kTransferRows), RowName);

// Our 1NT, East's 2H, Lebensohl 2NT relayed to 3C, partner's 3H cue bid.
const std::vector<std::string> kLebensohlCue = {"1N", "2H", "2N", "P", "3C", "P", "3H", "P"};
// The same relay, then partner's 3S.
const std::vector<std::string> kLebensohlSpades = {"1N", "2H", "2N", "P", "3C", "P", "3S", "P"};

const ExtraRow kLebensohlRows[] = {
    {"over a natural overcall the cue bid asks for the other major: 4S", "AQ32.K32.K32.Q32", 1, kLebensohlCue, {},
     "4S"},
    {"over transfer overcalls their hearts show spades: 4H", "AQ32.K32.K32.Q32", 1, kLebensohlCue,
     {{"EnemyTransf_overF", 1}}, "4H"},
    {"against DONT their major leaves 3NT", "AQ32.K32.K32.Q32", 1, kLebensohlCue, {{"EnemyD_O_N_TF", 1}}, "3N"},
    {"against Brozel with their suit held: notrump at the cheapest level", "AQ32.K32.K32.Q32", 1, kLebensohlCue,
     {{"EnemyBrozelF", 1}}, "3N"},
    {"against Brozel without a stopper or a major to show: pass", "AQ32.432.AK2.Q32", 1, kLebensohlCue,
     {{"EnemyBrozelF", 1}}, "pass"},
    {"three-card support for partner's major raises it", "A32.KQ3.K432.Q32", 1, kLebensohlSpades, {}, "4S"},
    {"without Lebensohl neither rule is reached", "A32.KQ3.K432.Q32", 1, kLebensohlSpades, {{"LebensohlF", 0}},
     ""},
};
INSTANTIATE_TEST_SUITE_P(Lebensohl, RoundFourExtra, ::testing::ValuesIn(kLebensohlRows), RowName);

// Our 1NT, Stayman, 2D, partner's quantitative 4NT.
const std::vector<std::string> kQuantitative = {"1N", "P", "2C", "P", "2D", "P", "4N", "P"};

const ExtraRow kQuantitativeRows[] = {
    {"15-17: a maximum of 17 bids 6NT", "AQ32.KQ2.KJ32.Q2", 1, kQuantitative, {}, "6N", 'b', true},
    {"15-17: a minimum shows a four-card club suit first", "AQ32.K32.KJ32.Q2", 1, kQuantitative, {}, "5C", 'b',
     true},
    {"15-17: then a four-card diamond suit", "AQ32.K32.Q2.KJ32", 1, kQuantitative, {}, "5D", 'b', true},
    {"15-17: no four-card minor: 5NT", "AQ32.KJ32.Q32.K2", 1, kQuantitative, {}, "5N", 'b', true},
    {"4-3-3-3 hands are left to the caller", "AQ32.K32.KJ3.Q32", 1, kQuantitative, {}, "", 'b', true},
    {"12-14: 17 HCP is not enough", "AQ32.KQ2.KJ32.Q2", 1, kQuantitative, {{"T15_17", 0}, {"T12_14", 1}}, "", 'b',
     true},
    {"12-14: 18 shows the clubs", "AQ32.KQ2.KJ32.K2", 1, kQuantitative, {{"T15_17", 0}, {"T12_14", 1}}, "5C", 'b',
     true},
    {"12-14: 20 bids 6NT", "AQ32.KQ2.AQ32.K2", 1, kQuantitative, {{"T15_17", 0}, {"T12_14", 1}}, "6N", 'b', true},
    {"without Stayman the rule stands aside", "AQ32.KQ2.KJ32.Q2", 1, kQuantitative, {}, ""},
};
INSTANTIATE_TEST_SUITE_P(QuantitativeAfterStayman, RoundFourExtra, ::testing::ValuesIn(kQuantitativeRows), RowName);

// Our 1D, East's 1H, partner's 1S, our 1NT, partner's new minor 2C.
const std::vector<std::string> kNewMinor = {"1D", "1H", "1S", "P", "1N", "P", "2C", "P"};
// The same with hearts first and spades by partner.
const std::vector<std::string> kNewMinorDiamonds = {"1C", "1H", "1S", "P", "1N", "P", "2D", "P"};

const ExtraRow kNewMinorRows[] = {
    {"4-3-3-3 with 13 HCP and three spades jumps to 3S", "KQ2.KJ3.432.AT42", 1, kNewMinor, {}, "3S", 'b', false,
     false, true},
    {"the same with 12 HCP bids 2S", "KQ2.QJ3.432.AT42", 1, kNewMinor, {}, "2S", 'b', false, false, true},
    {"a doubleton spade with 14 points: notrump at the cheapest level", "K2.KJ3.A32.QJ432", 1, kNewMinor, {}, "2N",
     'b', false, false, true},
    {"a balanced 15 with a doubleton spade jumps to 3NT", "K2.KJ3.AQ2.QJ432", 1, kNewMinor, {}, "3N", 'b', false,
     false, true},
    {"a weak hand short in partner's spades names hearts", "K2.K32.QJ432.Q32", 1, kNewMinorDiamonds, {}, "2H",
     'b', false, false, true},
    // Not asked, the later rebid rules answer: a balanced 13 with their
    // hearts stopped bids notrump.
    {"without the side's call flag new minor forcing is not asked", "KQ2.KJ3.432.AT42", 1, kNewMinor, {}, "2N", 'b',
     false, false, false},
};
INSTANTIATE_TEST_SUITE_P(NewMinorForcing, RoundFourExtra, ::testing::ValuesIn(kNewMinorRows), RowName);

TEST(RoundFourExtraFrame, ClearsTheCallersFlagsAndStrainWhenNothingFires)
{
    SetConvs(kDefaults);
    SetUpTurn("AQ32.K32.K32.Q32", 1, {"1S", "P", "2C", "P", "2D", "P", "2H", "P"});
    bool decided = true, passWanted = true, turnDone = true;
    WideChar strain = 's';
    Round4ExtraDecider(decided, passWanted, turnDone, strain);
    EXPECT_FALSE(decided);
    EXPECT_FALSE(passWanted);
    EXPECT_FALSE(turnDone);
    EXPECT_EQ(strain, 'b');
}

TEST(RoundFourExtraFrame, NewMinorJumpMarksTheSideAndAgreesTheMajor)
{
    SetConvs(kDefaults);
    SetUpTurn("KQ2.KJ3.432.AT42", 1, kNewMinor);
    SetSideCallFlag();
    bool decided = false, passWanted = false, turnDone = false;
    WideChar strain = 'b';
    Round4ExtraDecider(decided, passWanted, turnDone, strain);
    EXPECT_TRUE(decided);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(SideAgreedSuit(), 's');
    EXPECT_TRUE(SideJumpBid());
}

// Our 1D raised to 2D (inverted), our jump to 4D asking for key cards,
// partner's answer: the follow-up that finds no strain makes no bid, so the
// turn is no call with no strain (the logic-error window) but goes back to
// the caller with nothing decided.
TEST(RoundFourExtraFrame, AKeyCardFollowUpWithoutAStrainMakesNoCall)
{
    SetConvs(kDefaults);
    SetConvs({{"RKCF", 1}, {"VelInvMinorR", 1}});
    SetUpTurn("A2.KQ3.K2.AQJ432", 1, {"1D", "P", "2D", "P", "4D", "P", "5C", "P"});
    SetSideAgreedSuit('d');
    MarkSideJumpBid();
    ContinuePressedF = false;
    bool decided = false, passWanted = false, turnDone = false;
    WideChar strain = 'b';
    const i32 before = RecordedCallCount();
    Round4ExtraDecider(decided, passWanted, turnDone, strain);
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_FALSE(ContinuePressedF) << "no logic error";
    EXPECT_FALSE(decided || passWanted || turnDone);
}

} // namespace
