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

#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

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
};

void PrintTo(const RunDRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RowName(const ::testing::TestParamInfo<RunDRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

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
    {"eight good spades after partner's opening: cheapest", "AKQJ8654.2.32.32", k1H1S2H, {}, "!3S"},
};
INSTANTIATE_TEST_SUITE_P(FirstRules, WeakHandRun, ::testing::ValuesIn(kFirstRules), RowName);

// ---- After partner's notrump: the side's second suit and notrump games.
const RunDRow kAfterNotrump[] = {
    {"a six-card second suit over partner's 2NT goes to game", "32.KQJ654.32.K32", k1C1H2N, {}, "4H"},
    {"balanced 13 with three stoppers over 1NT: 3NT", "K32.AQ54.432.KQ2", k1C1H1N, {}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(AfterNotrump, WeakHandRun, ::testing::ValuesIn(kAfterNotrump), RowName);

// ---- Raises of partner's last suit and the rebid-suit group.
const RunDRow kRaises[] = {
    {"four hearts and 13 over partner's new major: game", "K2.AQ32.32.KJ432", k1C1D1H, {}, "4H"},
    {"partner's rebid hearts raised with three and ten", "KQ32.Q32.32.K432", k1H1S2H, {}, "3H"},
    {"partner's rebid hearts raised to game with fourteen", "KQ32.Q32.32.AK32", k1H1S2H, {}, "4H"},
};
INSTANTIATE_TEST_SUITE_P(Raises, WeakHandRun, ::testing::ValuesIn(kRaises), RowName);

// ---- Partner's new major at the one level: the major or notrump, with a
// jump when the hand stops three suits.
const RunDRow kNewMajor[] = {
    {"three stopped side suits: 2H as a jump", "K32.Q32.Q32.AJ32", k1C1D1H, {}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(NewMajor, WeakHandRun, ::testing::ValuesIn(kNewMajor), RowName);

// ---- The partner's-suit group.
const RunDRow kPartnerSuit[] = {
    {"4-4 majors, K-x-x clubs, no diamond stopper: 3S", "AQ32.K432.K32.32", k1C1H2C, {}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(PartnerSuit, WeakHandRun, ::testing::ValuesIn(kPartnerSuit), RowName);

} // namespace
