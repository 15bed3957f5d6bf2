// The notrump opener's strain after partner's transfer was completed and
// partner then named a new suit: a fit in partner's long suit, a fit in the
// new suit, notrump with the other suits stopped, or none.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bidding/common/suit_finders.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Expected;
    WideChar Agreed;  // the side's agreed strain afterwards
};

class StrainAfterThirdBid : public ::testing::TestWithParam<Row> {};

TEST_P(StrainAfterThirdBid, PicksTheStrain)
{
    const Row& r = GetParam();
    PrefsRestore keepPrefs;
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs({{"JTBF", 1}});
    ResetDoubleState();
    ASSERT_EQ(SetUpTurn(r.Hand, kNorth, r.Calls), kNorth);
    CurSuit = 3;
    EXPECT_EQ(ChooseStrainAfterThirdBid(), r.Expected);
    EXPECT_EQ(SideAgreedSuit(), r.Agreed);
    EXPECT_EQ(CurSuit, 3);
}

std::string NameOf(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

const std::vector<std::string> kHeartsThenClubs = {"1N", "P", "2D", "P", "2H", "P", "3C", "P"};

INSTANTIATE_TEST_SUITE_P(
    TransferThenNewSuit, StrainAfterThirdBid,
    ::testing::Values(
        Row{"three hearts support partner's five", "AQ93.K84.A2.AJ73", kHeartsThenClubs, 'h', 'h'},
        Row{"four clubs support the new suit", "AQ93.K8.KJ73.A72", kHeartsThenClubs, 'c', 'c'},
        Row{"no fit with spades and diamonds stopped is notrump", "AQ93.K8.J73.KQ72", kHeartsThenClubs, 't', 'b'},
        Row{"three clubs with diamonds open support the clubs", "AK93.K8.KJ7.J872", kHeartsThenClubs, 'c', 'c'},
        Row{"no fit and diamonds open finds nothing", "AKJ93.K8.K7.J872", kHeartsThenClubs, 'b', 'b'}),
    NameOf);

} // namespace
