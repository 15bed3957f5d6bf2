// The notrump opener's last answers, from fixed hands: partner's
// quantitative 4NT (slam by strength, with or without a five-card suit),
// partner's 2NT invitation (game with the top of the range), partner's 5NT
// (the better minor), and after a 2NT opening with jump transfers,
// partner's four-level suit.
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
    std::vector<ConvSetting> Convs;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;
    const char* Expected;
};

class OpenerLastGroups : public ::testing::TestWithParam<Row> {};

TEST_P(OpenerLastGroups, OpenerAnswers)
{
    const Row& r = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(r.Convs);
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
    QuantitativeFourNT, OpenerLastGroups,
    ::testing::Values(
        // 15-17: a flat seventeen accepts, a flat fifteen declines.
        Row{"flat maximum accepts", {}, "AQ3.KQ4.K32.AJ73", {"1N", "P", "4N", "P"}, "6N"},
        Row{"flat minimum declines", {}, "AQ3.K84.Q32.AJ73", {"1N", "P", "4N", "P"}, "P"},
        // A five-card suit: slam with exactly eighteen in all, by any range.
        Row{"five-card suit with eighteen accepts", {}, "AQ3.K84.KQJ32.A7", {"1N", "P", "4N", "P"}, "6N"},
        Row{"five-card suit at a minimum declines", {}, "A93.K84.QJ532.A7", {"1N", "P", "4N", "P"}, "P"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    TwoNTInvitation, OpenerLastGroups,
    ::testing::Values(
        // Without a five-card suit: game with the top of the range.
        Row{"flat maximum bids game", {}, "AQ3.KJ4.K32.QJ73", {"1N", "P", "2N", "P"}, "3N"},
        Row{"flat minimum passes", {}, "AQ3.K84.Q32.KJ73", {"1N", "P", "2N", "P"}, "P"},
        // With a five-card suit: seventeen in all is enough.
        Row{"five-card suit with extras bids game", {}, "AQ3.K4.K32.KJ732", {"1N", "P", "2N", "P"}, "3N"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    FiveNT, OpenerLastGroups,
    ::testing::Values(
        // Partner's 5NT asks for a minor: the longer one.
        Row{"longer clubs", {}, "AQ3.K84.KQ32.A7", {"1N", "P", "5N", "P"}, "6C"},
        Row{"longer diamonds", {}, "AQ3.K84.A7.KQ32", {"1N", "P", "5N", "P"}, "6D"},
        // Equal minors: diamonds with the better diamonds unless the clubs
        // hold the ace and the diamonds do not.
        Row{"equal minors with better diamonds", {}, "AQ3.K84.Q32.AK7", {"1N", "P", "5N", "P"}, "6D"},
        Row{"equal minors with the club ace", {}, "KQ3.K84.A32.KQ7", {"1N", "P", "5N", "P"}, "6C"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    FourLevelSuitOverTwoNT, OpenerLastGroups,
    ::testing::Values(
        // With jump transfers, partner's direct four-level suit over 2NT:
        // raised with four cards, else the opener's own long suit.
        Row{"four clubs raised", {{"JTBF", 1}}, "AQ3.KQ4.KJ32.AJ7", {"2N", "P", "4C", "P"}, "5C"},
        Row{"own long spades named", {{"JTBF", 1}}, "AKJ93.KQ4.K2.AJ7", {"2N", "P", "4C", "P"}, "4S"}),
    NameOf);

} // namespace
