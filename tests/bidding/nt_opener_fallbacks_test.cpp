// The notrump opener's fallbacks after its first stage, from fixed hands:
// their double of partner's three-level suit, answered by partner's suit
// only with exactly eighteen total points.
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
    const char* Hand;
    const char* Expected;
};

class TheirDoubleOfThreeHearts : public ::testing::TestWithParam<Row> {};

TEST_P(TheirDoubleOfThreeHearts, PartnersSuitOnlyWithEighteen)
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    ResetDoubleState();
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, {"1N", "P", "3H", "X"}), kNorth);
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TheirDoubleOfThreeHearts,
                         ::testing::Values(Row{"seventeen: pass", "AQ93.KJ84.A73.K2", "P"},
                                           Row{"eighteen: four hearts", "AQ93.KJ84.A73.A2", "4H"},
                                           Row{"nineteen: pass", "AQ93.KJ84.A73.AJ", "P"}),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
