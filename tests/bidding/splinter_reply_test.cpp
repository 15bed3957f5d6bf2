// The answer to partner's splinter bid, called as its callers call it: North
// to act after the row's auction (North deals), the side's agreed strain and
// partner's splinter recorded, the suit cursor on the side's last-call suit.
// The outcome is the call the caller then makes ("4S", "4N"), the double
// the reply made itself ("X"), a pass asked for ("pass"), or "" when the
// reply handed back no strain.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/reads.h"
#include "bidding/dispatch/round_dispatch.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cue_bids.h"
#include "core/double_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Extras {
    bool VulNS = false;       // we are vulnerable, they are not
    i32 AdjustedPoints = -1;  // -1: as the hand counts them
    bool LeadDirecting = false;
    bool TransferDone = false;
    bool OwnCallLast = false;  // the side's last call is North's own
};

struct SplinterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;
    WideChar Splinter;  // partner's splinter strain
    const char* Expected;
    Extras X{};
    std::vector<ConvSetting> Convs{};
};

void PrintTo(const SplinterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SplinterRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"SplinterF", 1}, {"EnemyMichaelsCueBF", 0}};

struct Outcome {
    bool Decided = false, PassF = false;
    WideChar Strain = 'b';
    std::string Call;
};

void SetUpReply(const SplinterRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, 1, row.Calls, row.X.VulNS, false);
    EXPECT_EQ(seat, 1) << "North acts";
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    SplinterBid = {'S', row.Splinter};
    LeadDirDbl = row.X.LeadDirecting;
    TransferDoneF = row.X.TransferDone;
    if (row.X.AdjustedPoints >= 0) AdjPts = row.X.AdjustedPoints;
    if (row.X.OwnCallLast) {
        TCallRec own = kEmptyCall;
        SideLastCall(own);
        own.By = BidLetter;
        StoreSideLastCall(own);
    }
    // The callers' entry leaves the cursor on the side's last-call suit.
    i32 len = 0;
    LenInSideLastCallSuit(len);
}

Outcome RunReply(const SplinterRow& row)
{
    SetUpReply(row);
    Outcome o;
    const i32 before = RecordedCallCount();
    SplinterReply(o.Decided, o.PassF, o.Strain);
    if (RecordedCallCount() != before) {
        EXPECT_EQ(RecordedCallCount(), before + 1) << "one call at most";
        o.Call = LastCallText();
    } else if (o.PassF) {
        o.Call = "pass";
    } else if (NamesABidStrain(o.Strain)) {
        // The caller's bid.
        MakeBid(o.Strain);
        if (RecordedCallCount() == before + 1) o.Call = LastCallText();
    }
    return o;
}

class SplinterReplyRows : public ::testing::TestWithParam<SplinterRow> {};

TEST_P(SplinterReplyRows, AnswersAsItsRuleSays)
{
    const SplinterRow& row = GetParam();
    const Outcome o = RunReply(row);
    EXPECT_EQ(o.Call, row.Expected) << row.Name;
    EXPECT_TRUE(o.Decided) << "decided on every return";
}

// Our 1S, partner's splinter 4C.
const std::vector<std::string> kSplinter = {"1S", "P", "4C", "P"};
// Our 1NT, a transfer to spades, partner's splinter 4C.
const std::vector<std::string> kTransferSplinter = {"1N", "P", "2H", "P", "2S", "P", "4C", "P"};
// Our 1S, East's 2D, partner's splinter 4C, West's 4H.
const std::vector<std::string> kTheyBidOn = {"1S", "2D", "4C", "4H"};

const SplinterRow kMainRows[] = {
    {"a 5-5 hand with the spade king second and 20 points bids the slam", "AK432.AQ432.2.K2", kSplinter, 's', 'c',
     "6S", {.AdjustedPoints = 20}},
    {"with 19 the strong rules cue the heart ace", "AK432.AQ432.2.K2", kSplinter, 's', 'c', "4H",
     {.AdjustedPoints = 19}},
    {"the strong rules with fewer than 18: the agreed suit at the cheapest level", "AK432.AQ32.2.Q32", kSplinter, 's',
     'c', "4S", {.AdjustedPoints = 17}},
    {"three aces ask", "AK432.A432.2.A32", kSplinter, 's', 'c', "4N", {.AdjustedPoints = 19}},
    {"a minimum with wasted club honours signs off in the agreed suit", "QJ432.K32.KQ2.32", kSplinter, 's', 'c',
     "4S"},
    {"after our transfer, with club honours, 20 HCP bid the major slam", "AK3.AKQ2.K2.J432", kTransferSplinter, 's',
     'c', "6S", {.TransferDone = true}},
    {"after our transfer 17 HCP in the 15-17 range bid the slam", "AK3.KQ32.K2.Q432", kTransferSplinter, 's', 'c',
     "6S", {.TransferDone = true}},
    {"after our transfer 16 HCP bid game", "AK3.KQ32.K2.J432", kTransferSplinter, 's', 'c', "4S",
     {.TransferDone = true}},
    {"16 HCP bid the slam in the 16-18 range", "AK3.KQ32.K2.J432", kTransferSplinter, 's', 'c', "6S",
     {.TransferDone = true}, {{"T15_17", 0}, {"T16_18", 1}}},
};
INSTANTIATE_TEST_SUITE_P(MainRules, SplinterReplyRows, ::testing::ValuesIn(kMainRows), RowName);

const SplinterRow kCompetitiveRows[] = {
    {"not vulnerable against vulnerable: the main rules", "Q5432.K32.2.AK32", kTheyBidOn, 's', 'c', "4S"},
    {"vulnerable against not: the spade ace doubles their contract", "A5432.K32.2.KQ32", kTheyBidOn, 's', 'c', "X",
     {.VulNS = true}},
    {"vulnerable with the spade king second: the ace ask", "AK432.K32.2.Q432", kTheyBidOn, 's', 'c', "4N",
     {.VulNS = true}},
    {"vulnerable without the values: pass", "Q5432.K32.2.AK32", kTheyBidOn, 's', 'c', "pass", {.VulNS = true}},
};
INSTANTIATE_TEST_SUITE_P(CompetitiveRules, SplinterReplyRows, ::testing::ValuesIn(kCompetitiveRows), RowName);

const SplinterRow kOwnCallRows[] = {
    {"our own last call, the king second: the ace ask", "AK432.K32.2.Q432", kSplinter, 's', 'c', "4N",
     {.OwnCallLast = true}},
    {"our own last call: no double of partner's contract, a pass", "A5432.K32.2.KQ32", kSplinter, 's', 'c', "pass",
     {.OwnCallLast = true}},
    {"our own last call, no ace on top: pass", "Q5432.K32.2.AK32", kSplinter, 's', 'c', "pass",
     {.OwnCallLast = true}},
};
INSTANTIATE_TEST_SUITE_P(OwnLastCall, SplinterReplyRows, ::testing::ValuesIn(kOwnCallRows), RowName);

// Partner's splinter doubled by West, who has doubled for penalty before; a
// lead-directing double in force and 14 adjusted points: the last rule.
TEST(SplinterReplyLastRule, PassesWithWastedHonoursOverTheirPenaltyDouble)
{
    const std::vector<std::string> doubled = {"1S", "P", "4C", "X"};
    SplinterRow row{"wasted club honours", "A5432.K32.QJ.Q32", doubled, 's', 'c', "pass",
                    {.AdjustedPoints = 14, .LeadDirecting = true}};
    SetUpReply(row);
    PenaltyDoubledBy(4) = true;
    bool decided = false, passF = false;
    WideChar strain = 'b';
    SplinterReply(decided, passF, strain);
    EXPECT_TRUE(passF);

    row.Hand = "A5432.K32.32.QJ3";
    SetUpReply(row);
    PenaltyDoubledBy(4) = true;
    passF = false;
    strain = 'b';
    SplinterReply(decided, passF, strain);
    EXPECT_FALSE(passF) << "without wasted values";
    EXPECT_EQ(strain, 's');

    row.Hand = "A5432.K32.QJ.Q32";
    SetUpReply(row);
    passF = false;
    strain = 'b';
    SplinterReply(decided, passF, strain);
    EXPECT_FALSE(passF) << "without their penalty double";
    EXPECT_EQ(strain, 's');
}

// Through the opener's rebid: partner's splinter over East's take-out
// double, we are vulnerable and they are not, and the reply has nothing to
// choose over partner's own contract. The seat passes: one call.
TEST(SplinterReplyThroughTheRebid, NoStrainOverPartnersContractIsAPass)
{
    SetConvs(kDefaults);
    SetUpTurn("Q5432.K32.2.AK32", 1, {"1S", "X", "4C", "P"}, true, false);
    SetSideAgreedSuit('s');
    SplinterBid = {'S', 'c'};
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
}

// The same after a double of this seat's in an earlier round: LastDoubler
// still names North, but the reply made no double now, so the seat passes.
TEST(SplinterReplyThroughTheRebid, AnEarlierDoubleOfOursIsNoCallNow)
{
    SetConvs(kDefaults);
    SetUpTurn("Q5432.K32.2.AK32", 1, {"1S", "X", "4C", "P"}, true, false);
    SetSideAgreedSuit('s');
    SplinterBid = {'S', 'c'};
    LastDoubler = 'N';
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
}

TEST(OtherMajorShortness, ReadsTheSecondBidAndTheFirstShortSuit)
{
    SetConvs(kDefaults);
    // Our 1D, partner's 1S: the side's second bid is in spades.
    SetUpTurn("2.K432.AQ32.KQ32", 1, {"1D", "P", "1S", "P"});
    EXPECT_TRUE(OtherMajorShortness()) << "a singleton spade after a spade second bid";
    SetUpTurn("32.K432.AQ32.KQ3", 1, {"1D", "P", "1S", "P"});
    EXPECT_FALSE(OtherMajorShortness()) << "no short major";
    // Partner's 1H: a singleton heart does not count after hearts.
    SetUpTurn("K432.2.AQ32.KQ32", 1, {"1D", "P", "1H", "P"});
    EXPECT_FALSE(OtherMajorShortness());
    SetUpTurn("2.K432.AQ32.KQ32", 1, {"1D", "P", "1H", "P"});
    EXPECT_TRUE(OtherMajorShortness()) << "a singleton spade after a heart second bid";
}

} // namespace
