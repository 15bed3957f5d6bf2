// The advancer's later answers to partner's overcall, from fixed hands and
// auctions: the answers when the opponents opened in notrump (partner's
// double, the long major, the minors after partner's 2NT).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/responses/answer_overcall.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix::test;

namespace {

enum class Reach {
    Dispatch,            // the partnership's dispatcher decides
    PartnerIntervened,   // the same, with partner recorded as the intervener
    Answer,              // the advancer's answer is called on its own
};

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from West, the dealer
    const char* Expected;  // "" when no call is made
    Reach How = Reach::Dispatch;
};

// The call of the seat after `row.Calls`, reached as the row asks.
std::string CallOfRow(const Row& row)
{
    // A fresh deal of the fixture keeps the double state (the last doubler,
    // the call flags) of the deal before; the deal flow clears it at each
    // deal start.
    kestrix::ResetDoubleState();
    if (row.How == Reach::Dispatch) return CallAfter(row.Hand, 4, row.Calls);
    const kestrix::i32 seat = SetUpTurn(row.Hand, 4, row.Calls);
    const kestrix::i32 before = kestrix::RecordedCallCount();
    if (row.How == Reach::PartnerIntervened) {
        kestrix::Intervener = kestrix::PartnerLetter();
        if (seat == 1 || seat == 3) kestrix::RoundDispatchNS();
        else kestrix::RoundDispatchEW();
    } else {
        kestrix::WideChar strain = 'b';
        kestrix::AnswerOvercall(strain);
    }
    return kestrix::RecordedCallCount() == before ? "" : LastCallText();
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

class OvercallAnswerLater : public ::testing::TestWithParam<Row> {};

TEST_P(OvercallAnswerLater, CallsAsTheRulesSay)
{
    const Row& row = GetParam();
    EXPECT_EQ(CallOfRow(row), row.Expected) << row.Name << ": " << row.Hand;
}

const Row kOverTheirNotrump[] = {
    {"six spades to the king-queen-jack, ten points after 1NT-2C: three spades", "KQJ932.A2.432.32", {"1N", "2C", "P"}, "3S"},
    {"a hand of nothing after partner's double of 1NT: the long clubs", "32.432.98432.432", {"1N", "X", "P"}, "2C", Reach::Answer},
    {"three hearts after 3NT-4C: four hearts", "32.Q432.K432.432", {"3N", "4C", "P"}, "4H", Reach::Answer},
    {"three spades after 3NT-4D: four spades", "Q32.432.K432.432", {"3N", "4D", "P"}, "4S", Reach::Answer},
    {"three hearts and twelve points after 1NT-2H: the raise", "K32.Q32.K432.A32", {"1N", "2H", "P"}, "3H", Reach::Answer},
    {"six clubs to the queen-jack and little else over their 3C: the lead-directing double", "32.432.QJT843.32",
     {"1N", "2H", "3C"}, "X", Reach::Answer},
};
INSTANTIATE_TEST_SUITE_P(OverTheirNotrump, OvercallAnswerLater, ::testing::ValuesIn(kOverTheirNotrump), RowName);

const Row kMinorsOverTwoNotrump[] = {
    {"five clubs, four diamonds: three clubs", "32.32.KJ432.Q432", {"1N", "2N", "P"}, "3C", Reach::Answer},
    {"five clubs, four diamonds and the spade ace: five clubs", "A2.32.KJ432.Q432", {"1N", "2N", "P"}, "5C", Reach::Answer},
    {"equal minors: clubs", "32.432.KJ32.Q432", {"1N", "2N", "P"}, "3C", Reach::Answer},
    {"both majors stopped, short minors, thirteen HCP: pass", "AK32.KQ432.32.J2", {"1N", "2N", "P"}, "P", Reach::Answer},
    {"both majors stopped, short minors, eighteen HCP: 3NT", "AK32.AKQ32.32.Q2", {"1N", "2N", "P"}, "3N", Reach::Answer},
};
INSTANTIATE_TEST_SUITE_P(MinorsOverTwoNotrump, OvercallAnswerLater, ::testing::ValuesIn(kMinorsOverTwoNotrump), RowName);

// One long minor opposite a short one names the long minor.
TEST(LopsidedMinor, NamesTheLongMinorOnlyOppositeAShortOne)
{
    const struct {
        const char* Hand;
        kestrix::WideChar Expected;
    } cases[] = {
        {"A32.432.KJ432.32", 'c'},   // five clubs, two diamonds
        {"A32.43.K2.KJ9432", 'd'},   // six diamonds, two clubs
        {"A32.4.K32.KJ9432", 'b'},   // three clubs beside the diamonds
        {"3.3.KJ432.KJ9432", 'b'},   // both minors long
        {"AK32.Q432.K32.32", 'b'},   // no long minor
    };
    for (const auto& c : cases) {
        LoadHand(kestrix::kSouth, c.Hand);
        EXPECT_EQ(kestrix::LopsidedMinor(), c.Expected) << c.Hand;
    }
}

} // namespace
