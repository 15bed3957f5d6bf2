// The fourth call's weak-hand run, from fixed hands after fixed auctions
// (hands are written spades.hearts.clubs.diamonds). The frame is loaded as
// the decider loads it; the run is then tried and, when it reaches its
// exit block, the exit block makes the call. The result reads:
//   "!4S"    a rule made the call at once,
//   "3N"     the exit block made the call a rule chose,
//   "PW"     a rule asked for a pass,
//   "-"      nothing was decided,
//   "guard"  the run's guard failed.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::fourth_call;
using namespace kestrix::test;

namespace {

struct RunDRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';  // the side's agreed strain before the turn
    bool JumpBid = false;   // the side's jump-bid mark before the turn
    bool TwoOverOne = false;  // the side's two-over-one mark before the turn
};

void PrintTo(const RunDRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RunDRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"ACOLF", 0}};

// Loads the turn as the decider does (the entry values, then the suit of
// partner's last call as the runs before read it) and keeps the frame.
void LoadTurn(const RunDRow& row, FourthCallFrame& f)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, 1, row.Calls);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.JumpBid) MarkSideJumpBid();
    if (row.TwoOverOne) MarkSideTwoOverOne();
    LoadFourthCallValues(f);
    f.LastSuit = SideLastCallSuit();
}

std::string RunWeakHandRun(const RunDRow& row)
{
    FourthCallFrame f;
    LoadTurn(row, f);
    const i32 before = RecordedCallCount();
    const RunDEnd end = FourthCallRunD(f);
    if (end == RunDEnd::GuardFailed) {
        EXPECT_EQ(RecordedCallCount(), before) << "a failed guard makes no call";
        return "guard";
    }
    if (end == RunDEnd::Made) {
        EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
        return "!" + LastCallText();
    }
    EXPECT_EQ(RecordedCallCount(), before) << "the run only chooses; the exit block calls";
    if (!f.Decided) return "-";
    if (PassChosenF && !LevelFixedF) return "PW";
    FourthCallExitBlock(f);
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return LastCallText();
}

class WeakHandRun : public ::testing::TestWithParam<RunDRow> {};

TEST_P(WeakHandRun, DecidesAsItsRulesSay)
{
    const RunDRow& row = GetParam();
    EXPECT_EQ(RunWeakHandRun(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<std::string> k1C1H2N = {"1C", "P", "1H", "P", "2N", "P"};
const std::vector<std::string> k1C1H1N = {"1C", "P", "1H", "P", "1N", "P"};
const std::vector<std::string> k1C1D1H = {"1C", "P", "1D", "P", "1H", "P"};
const std::vector<std::string> k1C1H2C = {"1C", "P", "1H", "P", "2C", "P"};
const std::vector<std::string> k1H1S2H = {"1H", "P", "1S", "P", "2H", "P"};
const std::vector<std::string> k1C1S3N = {"1C", "P", "1S", "P", "3N", "P"};

// ---- The guard and the first rules, which call at once.
const RunDRow kFirstRules[] = {
    {"nineteen total points never reach the run", "AK.KQ4.AKJ32.Q32", k1H1S2H, {}, "guard"},
    {"partner's jump shift keeps the run out", "K32.Q432.32.K432", {"1C", "P", "1D", "P", "2HJ", "P"}, {}, "guard"},
    {"a six-card major with a singleton takes out 3NT", "KQ8654.2.432.J32", k1C1S3N, {}, "!4S"},
    {"eight good spades and sixteen adjusted: a jump to three", "AKQJ8654.2.32.32", k1H1S2H, {}, "!3S"},
};
INSTANTIATE_TEST_SUITE_P(FirstRules, WeakHandRun, ::testing::ValuesIn(kFirstRules), RowName);

// ---- After partner's notrump: the side's second suit and notrump games.
const RunDRow kAfterNotrump[] = {
    {"a six-card second suit over partner's 2NT goes to game", "32.KQJ654.32.K32", k1C1H2N, {}, "4H"},
    {"a weaker six-card suit over partner's 1NT: the cheapest level", "32.QJ7654.32.K32", k1C1H1N, {}, "2H"},
    // With 9 to 11 the continuation's six-card chain decides first.
    {"the six-card suit and 9 over partner's 1NT: the invitational jump", "32.KQJ654.32.K32", k1C1H1N, {}, "3H"},
    {"balanced 14 over 1NT: the notrump game", "K32.AQ54.432.KQ2", k1C1H1N, {}, "3N"},
    {"a weak six-card major over 1NT with the Acol card", "KJ9854.32.32.432", {"1C", "P", "1S", "P", "1N", "P"},
     {{"ACOLF", 1}}, "!2S"},
    {"the same hand without the Acol card decides nothing", "KJ9854.32.32.432", {"1C", "P", "1S", "P", "1N", "P"}, {},
     "-"},
    // The continuation's heart support after 1H-1S decides first: a jump.
    {"a four-card first major over 1NT: the continuation's jump in it", "K32.KJ32.Q32.Q32",
     {"1H", "P", "1S", "P", "1N", "P"}, {}, "3H"},
};
INSTANTIATE_TEST_SUITE_P(AfterNotrump, WeakHandRun, ::testing::ValuesIn(kAfterNotrump), RowName);

// ---- Raises of partner's last suit and the rebid-suit group.
const RunDRow kRaises[] = {
    // The general responder's rebid decides it first: four-card support for
    // partner's one-level major with 10 or more is a jump to three.
    {"four hearts and 11 over partner's new major: a jump raise", "K2.AQ32.32.Q5432", k1C1D1H, {}, "3H"},
    {"partner's rebid hearts raised with three and ten", "KQ32.Q32.32.K432", k1H1S2H, {}, "3H"},
    {"partner's rebid hearts raised to game with fourteen", "KQ32.Q32.32.AK32", k1H1S2H, {}, "4H"},
};
INSTANTIATE_TEST_SUITE_P(Raises, WeakHandRun, ::testing::ValuesIn(kRaises), RowName);

// ---- A two-over-one response marks the side forced: with the forcing
// notrump by the game force, without it by the side's call flag; either
// keeps the run out.
const std::vector<std::string> k1S2C2D = {"1S", "P", "2C", "P", "2D", "P"};
const RunDRow kTwoOverOne[] = {
    {"the game force of the forcing notrump", "K32.K32.AKJ32.32", k1S2C2D, {{"Forcing1NTF", 1}}, "guard", 'b', false,
     true},
    {"the call flag of the forcing response", "K32.K32.AKJ32.32", k1S2C2D, {{"Forcing1NTF", 0}}, "guard", 'b', false,
     true},
};
INSTANTIATE_TEST_SUITE_P(TwoOverOne, WeakHandRun, ::testing::ValuesIn(kTwoOverOne), RowName);

// ---- The rebid-suit group's strong hands and weak passes.
const RunDRow kRebidSuit[] = {
    {"nine total points and no agreed suit: pass", "KQ32.Q32.32.Q432", k1H1S2H, {}, "PW"},
    {"sixteen balanced over partner's new suit: 2NT as a jump", "32.AKJ32.KQ2.K32", {"1C", "P", "1H", "P", "1S", "P"},
     {}, "2N"},
};
INSTANTIATE_TEST_SUITE_P(RebidSuit, WeakHandRun, ::testing::ValuesIn(kRebidSuit), RowName);

// ---- A weak hand over partner's 1NT after the side's major opening: a
// good five-card major of its own is bid, level fixed; otherwise a pass.
const std::vector<std::string> k1H1S1N = {"1H", "P", "1S", "P", "1N", "P"};
const RunDRow kWeakOverNotrump[] = {
    {"K-Q-x-x-x of spades: 2S", "KQ854.32.432.432", k1H1S1N, {}, "2S"},
    {"no five-card major: pass", "K854.32.432.Q432", k1H1S1N, {}, "PW"},
};
INSTANTIATE_TEST_SUITE_P(WeakOverNotrump, WeakHandRun, ::testing::ValuesIn(kWeakOverNotrump), RowName);

// ---- The support group: game in the agreed major, and the flat hands that
// stay below it.
const std::vector<std::string> k1C1S2S = {"1C", "P", "1S", "P", "2S", "P"};
const RunDRow kSupport[] = {
    {"four spades and a singleton: game", "AQ32.K432.2.K432", k1C1S2S, {}, "4S", 's'},
    {"4-3-3-3 with 13 and every suit stopped: three only", "AJ32.K32.Q32.K32", k1C1S2S, {}, "3S", 's'},
    {"4-3-3-3 with 12 and every suit stopped: 3NT", "AJ32.K32.Q32.Q32", k1C1S2S, {}, "3N", 's'},
};
INSTANTIATE_TEST_SUITE_P(Support, WeakHandRun, ::testing::ValuesIn(kSupport), RowName);

// ---- Partner's new major at the one level: the major or notrump, with a
// jump when the hand stops three suits.
const RunDRow kNewMajor[] = {
    {"three stopped side suits: 2H as a jump", "K32.Q32.Q32.AJ32", k1C1D1H, {}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(NewMajor, WeakHandRun, ::testing::ValuesIn(kNewMajor), RowName);

// ---- The partner's-suit group.
const RunDRow kPartnerSuit[] = {
    {"4-4 majors, K-x-x clubs, no diamond stopper: 3S", "AQ32.K432.K32.32", k1C1H2C, {}, "3S"},
    {"five hearts, four spades and a singleton: the new major", "K432.AQ432.K32.2", k1C1H2C, {}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(PartnerSuit, WeakHandRun, ::testing::ValuesIn(kPartnerSuit), RowName);

// ---- After the side's own 1NT, a four-card fit for partner's second suit
// passes.
const RunDRow kAfterOwnNotrump[] = {
    // The general responder's rebid raises four hearts headed by K-J with 9.
    {"four hearts and nine after 1S-1NT-2H: raised", "32.KJ32.Q432.Q32", {"1S", "P", "1N", "P", "2H", "P"}, {}, "3H"},
};
INSTANTIATE_TEST_SUITE_P(AfterOwnNotrump, WeakHandRun, ::testing::ValuesIn(kAfterOwnNotrump), RowName);

// Partner's new major at the one level with three cards headed by the
// queen: the major, as a jump shift to the two level when the hand stops
// three other suits, at the cheapest level without the mark otherwise.
TEST(WeakHandRunNewMajor, JumpsOnlyWithThreeStoppedSuits)
{
    struct Case {
        const char* Hand;
        bool JumpShift;
    };
    const Case cases[] = {{"K32.Q32.Q32.AJ32", true}, {"K32.Q32.432.AK32", false}};
    for (const Case& c : cases) {
        const RunDRow row{"", c.Hand, k1C1D1H, {}, ""};
        FourthCallFrame f;
        LoadTurn(row, f);
        ASSERT_EQ(FourthCallRunD(f), RunDEnd::ToExit) << c.Hand;
        EXPECT_TRUE(f.Decided) << c.Hand;
        EXPECT_EQ(f.Strain, 'h') << c.Hand;
        EXPECT_EQ(SideAgreedSuit(), 'h') << c.Hand;
        EXPECT_EQ(HasJumpShifted(), c.JumpShift) << c.Hand;
        if (c.JumpShift) {
            EXPECT_EQ(Auction.NewLevel, '2') << c.Hand;
        }
    }
}

// Through the whole decider: the run's choice is made by the exit block and
// recorded as the side's fourth bid.
TEST(WeakHandRunInTheDecider, MakesOneCallAndRecordsTheFourthBid)
{
    struct Case {
        const char* Hand;
        std::vector<std::string> Calls;
        WideChar Agreed;
        const char* Expected;
    };
    const Case cases[] = {
        {"AQ32.K432.2.K432", k1C1S2S, 's', "4S"},
        {"K32.AQ54.432.KQ2", k1C1H1N, 'b', "3N"},
    };
    for (const Case& c : cases) {
        SetConvs(kDefaults);
        SetUpTurn(c.Hand, 1, c.Calls);
        if (c.Agreed != 'b') SetSideAgreedSuit(c.Agreed);
        const i32 before = RecordedCallCount();
        FourthCallDecider();
        ASSERT_EQ(RecordedCallCount(), before + 1) << c.Hand;
        EXPECT_EQ(LastCallText(), c.Expected) << c.Hand;
        TCallRec fourth = kEmptyCall;
        SideFourthBid(fourth);
        EXPECT_EQ(fourth.By, BidLetter) << c.Hand;
    }
}

} // namespace
