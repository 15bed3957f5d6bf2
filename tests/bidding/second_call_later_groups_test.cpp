// The later groups of the second call from fixed hands and auctions: the
// overcaller's own second call after partner passed, the side's weak-two
// auctions, and the new-suit rules on their own (a proposal, a raise by the
// limit switch, the jump shift of eleven or twelve, the request to pass).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/responses/continuation.h"
#include "bidding/responses/new_suit_response_rules.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

template <class Row>
std::string NameOf(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

struct CallRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const CallRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class LaterGroups : public ::testing::TestWithParam<CallRow> {};

TEST_P(LaterGroups, CallsAsTheRulesSay)
{
    const CallRow& row = GetParam();
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

// East opens 1C, South overcalls 1H, West jumps to 3C, North and East pass:
// South's own second call over a three-level contract.
const std::vector<std::string> kOverTheirJumpRaise = {"1C", "1H", "3C", "P", "P"};

const CallRow kOwnSecondCall[] = {
    {"seven solid hearts: game", "3.AKQJ432.K32.32", 2, kOverTheirJumpRaise, "4H"},
    {"six hearts, minimum: held back, pass", "32.AKJ932.K32.32", 2, kOverTheirJumpRaise, "P"},
    {"nothing more to say: pass", "32.KJ932.K32.Q32", 2, kOverTheirJumpRaise, "P"},
};
INSTANTIATE_TEST_SUITE_P(OwnSecondCall, LaterGroups, ::testing::ValuesIn(kOwnSecondCall), NameOf<CallRow>);

// The new-suit rules called on their own for South after North's opening
// and East's pass.
struct NewSuitRow {
    const char* Name;
    const char* Hand;
    const char* Opening;
    bool Done;
    bool PassWanted;
    WideChar Strain;
    WideChar Level;
};

void PrintTo(const NewSuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewSuitRules : public ::testing::TestWithParam<NewSuitRow> {};

TEST_P(NewSuitRules, ChooseAsTheRulesSay)
{
    const NewSuitRow& row = GetParam();
    SetUpTurn(row.Hand, 1, {row.Opening, "P"});
    bool done = false, passWanted = false, ownLevel = false;
    WideChar strain = 'b';
    NewSuitResponseRules(done, passWanted, ownLevel, strain);
    EXPECT_EQ(done, row.Done) << row.Name;
    EXPECT_EQ(passWanted, row.PassWanted) << row.Name;
    EXPECT_EQ(static_cast<char>(strain), static_cast<char>(row.Strain)) << row.Name;
    EXPECT_EQ(static_cast<char>(Auction.NewLevel), static_cast<char>(row.Level)) << row.Name;
}

const NewSuitRow kNewSuits[] = {
    {"four spades over 1C, 7 points: 1S", "KJ64.32.Q852.943", "1C", true, false, 's', '1'},
    {"four hearts over 1H, 6 points: the single raise", "K32.Q843.J52.932", "1H", true, false, 'h', '1'},
    {"four hearts over 1H, 11 points: the limit raise", "K32.QJ43.J52.A32", "1H", true, false, 'h', '3'},
    {"five good diamonds over 1C, 12 points: the jump shift", "32.K4.Q432.AQJ52", "1C", true, false, 'd', '2'},
    {"nothing over 1H: a pass is asked for", "9432.32.8532.932", "1H", true, true, 'b', '1'},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitRules, ::testing::ValuesIn(kNewSuits), NameOf<NewSuitRow>);

// The continuation called on its own after the calls given: what it chose,
// or the call it made itself.
struct ContinuationRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar Strain;   // the strain chosen, 'b' none
    WideChar Level;    // the level asked for, ' ' not checked
    const char* Call;  // the call the continuation made itself, "" none
};

void PrintTo(const ContinuationRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class Continuation : public ::testing::TestWithParam<ContinuationRow> {};

TEST_P(Continuation, DecidesAsTheRulesSay)
{
    const ContinuationRow& row = GetParam();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    bool done = false, contF9 = false, ownLevel = false, raiseMade = false, passWanted = false, callMade = false,
         ntAnswer = false;
    WideChar strain = 'b';
    SecondCallContinuation(3, done, contF9, ownLevel, raiseMade, passWanted, callMade, ntAnswer, strain);
    if (*row.Call) {
        ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
        EXPECT_EQ(LastCallText(), row.Call) << row.Name;
        return;
    }
    EXPECT_EQ(RecordedCallCount(), before) << row.Name;
    EXPECT_TRUE(done) << row.Name;
    EXPECT_EQ(static_cast<char>(strain), static_cast<char>(row.Strain)) << row.Name;
    if (row.Level != ' ') {
        EXPECT_EQ(static_cast<char>(Auction.NewLevel), static_cast<char>(row.Level)) << row.Name;
    }
}

const ContinuationRow kHighInterference[] = {
    {"opener, 21 points and four defensive tricks over their 4H: double", "AKQ32.A2.AK2.K32", 1,
     {"1S", "4H", "P", "P"}, 'b', ' ', "X"},
    {"seven hearts headed Q-10, no shortness, 9 points: game", "32.KQT9432.A3.32", 1, {"1H", "P"}, 'h', '4', ""},
};
INSTANTIATE_TEST_SUITE_P(HighInterference, Continuation, ::testing::ValuesIn(kHighInterference),
                         NameOf<ContinuationRow>);

} // namespace
