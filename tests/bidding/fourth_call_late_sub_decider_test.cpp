// The fourth call's late sub-decider, called as the fourth-call decider calls
// it: the row gives the hand of the seat to act (spades, hearts, clubs,
// diamonds), the auction from North's deal, the switches changed, and what
// the sub-decider chose: "-" nothing, "P" a pass, else the strain and the
// level it wrote ("=" when it kept the level), "+fix" when it fixed it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LateRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    bool SideJumped = false;  // the side's jump bid is marked, as the jump's rules mark it
    i32 Dealer = 1;
    WideChar Agreed = 'b';       // the side's agreed strain, as its rules marked it
    WideChar TheirAgreed = 'b';  // the opponents' agreed strain
};

void PrintTo(const LateRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LateRow>;

const std::vector<ConvSetting> kDefaults = {{"ACOLF", 0}, {"Forcing1NTF", 0}, {"SupportDbF", 0}};

// The sentinel level shows a rule that kept the level.
constexpr WideChar kUntouched = '#';

std::string RunLateSubDecider(const LateRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.TheirAgreed != 'b') {
        ActAs(seat % 4 + 1);
        SetSideAgreedSuit(row.TheirAgreed);
        ActAs(seat);
    }
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.SideJumped) MarkSideJumpBid();
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = kUntouched;
    const i32 before = RecordedCallCount();
    bool decided = false, stopNow = false;
    WideChar strain = 'b';
    fourth_call::FourthCallLateSubDecider(decided, stopNow, strain);
    const std::string fixed = LevelFixedF ? "+fix" : "";
    if (stopNow) return "made " + LastCallText();
    EXPECT_EQ(RecordedCallCount(), before) << "a choosing rule makes no call itself";
    if (!decided) return PassChosenF ? "-P" : "-";
    if (PassChosenF) return "P" + fixed;
    const WideChar level = Auction.NewLevel == kUntouched ? '=' : Auction.NewLevel;
    return std::string(1, static_cast<char>(strain)) + static_cast<char>(level) + fixed;
}

class LateSubDecider : public ::testing::TestWithParam<LateRow> {};

TEST_P(LateSubDecider, ChoosesWhatItsRuleSays)
{
    const LateRow& row = GetParam();
    EXPECT_EQ(RunLateSubDecider(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<std::string> kHeartsSpadesNotrump = {"1H", "P", "1S", "P", "1N", "P"};
const std::vector<std::string> kDiamondsSpadesNotrump = {"1D", "P", "1S", "P", "1N", "P"};
const std::vector<std::string> kClubsHeartsNotrump = {"1C", "P", "1H", "P", "1N", "P"};

// ---- Partner's notrump rebids: range, jumps and the rebid after 2NT.
const LateRow kRangeAndJumps[] = {
    {"13 to 18 over partner's 1NT bid game in notrump", "KQ54.Q32.A54.K32", kHeartsSpadesNotrump, {}, "t3"},
    {"a jump raise of the side's major with 9 is raised", "A5.KJ54.Q32.K432", {"1C", "P", "1H", "P", "3H", "P"}, {},
     "h1", true},
    {"after 2NT three cards to the jack in partner's major give preference", "Q54.K3.AQ7654.32",
     {"1S", "P", "2C", "P", "2N", "P"}, {}, "s1+fix"},
    {"after 2NT a weak hand with partner's minor asks for a pass", "Q54.K765.32.J765",
     {"1D", "P", "1H", "P", "2N", "P"}, {}, "P+fix"},
};
INSTANTIATE_TEST_SUITE_P(RangeAndJumps, LateSubDecider, ::testing::ValuesIn(kRangeAndJumps), RowName);

// ---- New suits, the fourth suit and notrump over partner's 1NT.
const LateRow kNewSuits[] = {
    {"a weak balanced hand with a four-card minor passes 1NT", "K32.9854.Q3.AQ54", kClubsHeartsNotrump, {}, "P"},
    {"with Acol the same hand bids notrump, the unbid suits stopped", "K32.9854.Q3.AQ54", kClubsHeartsNotrump,
     {{"ACOLF", 1}}, "t="},
    {"a five-card minor below the response is bid, level fixed", "K32.9854.3.AQ543", kClubsHeartsNotrump, {}, "d1+fix"},
    {"four hearts after the spade response and partner's 1NT", "AJ54.KJ32.Q32.J2", kDiamondsSpadesNotrump, {}, "h1"},
    {"three stoppers and 12 make 1NT a notrump raise", "AJ54.J32.Q32.KJ3", kDiamondsSpadesNotrump, {}, "t1"},
    {"two stoppers and 12 raise notrump at the kept level", "AJ54.J32.J32.KQ3", kDiamondsSpadesNotrump, {}, "t="},
    {"a good five-card minor with 10 is bid", "KJ54.32.AQ654.32", kHeartsSpadesNotrump, {}, "c="},
    {"with the forcing 1NT the same suit is a jump shift", "KJ54.32.AQ654.32", kHeartsSpadesNotrump,
     {{"Forcing1NTF", 1}}, "c3"},
    {"a weak hand with nothing to show chooses nothing", "9854.J32.432.432", kHeartsSpadesNotrump, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(NewSuits, LateSubDecider, ::testing::ValuesIn(kNewSuits), RowName);

// ---- Partner's overcall in our agreed minor against their agreed major.
const LateRow kCompetition[] = {
    {"five-card support and 13 double their three-level major", "A32.32.KQJ54.K32", {"1H", "P", "2H", "3C", "3H"}, {},
     "made X", false, 2, 'c', 'h'},
    {"partner's own contract is never doubled: no rule applies", "A32.32.KQJ54.K32", {"1H", "P", "2H", "3C", "P"}, {},
     "-", false, 2, 'c', 'h'},
};
INSTANTIATE_TEST_SUITE_P(Competition, LateSubDecider, ::testing::ValuesIn(kCompetition), RowName);

} // namespace
