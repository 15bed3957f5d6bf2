// A four-card suit to name over the opponents' minor, for the responder who
// cue-bid it without a stopper: a major (hearts first), else the other
// minor; never a suit they have bid, and nothing over their major.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bidding/common/side_call_tests.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades, hearts, clubs, diamonds
    std::vector<std::string> Calls;
    WideChar Expected;
    bool Found;
};

class OverTheirMinor : public ::testing::TestWithParam<Row> {};

TEST_P(OverTheirMinor, NamesAFourCardSuit)
{
    const Row& r = GetParam();
    PrefsRestore keepPrefs;
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    ResetDoubleState();
    SetUpTurn(r.Hand, kNorth, r.Calls);
    bool found = !r.Found;
    EXPECT_EQ(FourCardSuitOverOppMinor(found), r.Expected);
    EXPECT_EQ(found, r.Found);
}

std::string NameOf(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

const std::vector<std::string> kCueOfDiamonds = {"1C", "1D", "2D", "P", "3C", "P"};

INSTANTIATE_TEST_SUITE_P(
    PartnerCuesTheirSuit, OverTheirMinor,
    ::testing::Values(
        Row{"both majors name hearts first", "KJ74.Q983.K62.72", kCueOfDiamonds, 'h', true},
        Row{"four spades alone name spades", "KJ74.Q98.K62.732", kCueOfDiamonds, 's', true},
        Row{"no major names the other minor", "KJ7.Q98.K762.732", {"1S", "1D", "2D", "P", "2S", "P"}, 'c', true},
        Row{"their second suit is not named", "KJ74.Q983.K62.72", {"1C", "1D", "2D", "2H", "3C", "P"}, 's', true},
        Row{"over their major nothing is named", "KJ7.Q983.K762.72", {"1C", "1S", "2S", "P", "3C", "P"}, ' ', false},
        Row{"four cards only in their suit name nothing", "KJ7.Q98.K76.7432", kCueOfDiamonds, ' ', false}),
    NameOf);

} // namespace
