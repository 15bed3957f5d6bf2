// The notrump opener's answer to partner's natural suit bids, from fixed
// hands: partner's three-level minor (a raise with a fit, notrump with the
// stoppers, a pass at a minimum, the jump to five diamonds), partner's
// two-level major (a raise with support, the long suit at the three level).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    int MajorTransfersOnly;  // the "MajOnly" byte
    int Transfers;           // the "JTBF" byte
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

class PartnersSuit : public ::testing::TestWithParam<Row> {};

TEST_P(PartnersSuit, OpenerAnswers)
{
    const Row& r = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs({{"MajOnly", r.MajorTransfersOnly}, {"JTBF", r.Transfers}});
    ResetDoubleState();
    ASSERT_EQ(SetUpTurn(r.Hand, kNorth, r.Calls), kNorth);
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), r.Expected);
}

std::string NameOf(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLevelMinor, PartnersSuit,
    ::testing::Values(
        // Eighteen with four diamonds headed A-J: partner's minor raised.
        Row{"maximum with a fit raises", 1, 1, "AQ93.K84.A2.AJ73", {"1N", "P", "3D", "P"}, "4D"},
        // A maximum with two diamonds and no long major: game in notrump.
        Row{"maximum with a doubleton bids notrump", 1, 1, "AQ93.KJ84.AQ2.72", {"1N", "P", "3D", "P"}, "3N"},
        // A minimum: notrump only with a high diamond and the other suits held.
        Row{"minimum with the ace and stoppers bids notrump", 1, 1, "KQ93.K84.QJ2.A73", {"1N", "P", "3D", "P"}, "3N"},
        Row{"minimum headed by the jack passes", 1, 1, "KQ93.K84.AQ2.J73", {"1N", "P", "3D", "P"}, "P"},
        // Transfers in every suit: at a minimum the diamonds are chosen over clubs.
        Row{"four diamonds and four clubs jump to five", 0, 1, "K93.K8.QJ32.AQ73", {"1N", "P", "3D", "P"}, "5D"},
        Row{"five clubs are named instead", 0, 1, "K9.K8.QJ532.AQ73", {"1N", "P", "3D", "P"}, "4C"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    TwoLevelMajor, PartnersSuit,
    ::testing::Values(
        // Without transfers 2H is natural: raised with three to the queen second.
        Row{"maximum with support raises", 0, 0, "AQ3.KQ4.Q32.AJ73", {"1N", "P", "2H", "P"}, "3H"},
        // A six-card major goes to the three-level long-suit choice.
        Row{"six spades are bid at three", 0, 0, "AK8762.K4.Q2.A73", {"1N", "P", "2H", "P"}, "3S"}),
    NameOf);

} // namespace
