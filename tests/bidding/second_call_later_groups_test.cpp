// The later groups of the second call from fixed hands and auctions: the
// overcaller's own second call after partner passed, the side's weak-two
// auctions, and the new-suit rules on their own (a proposal, a raise by the
// limit switch, the jump shift of eleven or twelve, the request to pass).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/responses/new_suit_response_rules.h"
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

} // namespace
