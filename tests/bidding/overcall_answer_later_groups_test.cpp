// The advancer's later answers to partner's overcall, from fixed hands and
// auctions: partner's notrump as the intervener and the advancer's own long
// suit, the answers over a weak two and between two passed hands, the
// closing group's notrump and penalty pass, the notrump group and the
// notrump bid by points, the strong hands, and the answers when the
// opponents opened in notrump (partner's double, the long major, the minors
// after partner's 2NT).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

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

const auto RowName = RowNameOf<Row>;

class OvercallAnswerLater : public ::testing::TestWithParam<Row> {};

TEST_P(OvercallAnswerLater, CallsAsTheRulesSay)
{
    const Row& row = GetParam();
    EXPECT_EQ(CallOfRow(row), row.Expected) << row.Name << ": " << row.Hand;
}

const Row kOwnLongSuits[] = {
    {"five spades to the king-queen, nine points after 1H-1NT: two spades", "KQ932.432.K32.32", {"1H", "1N", "P"}, "2S"},
    {"partner intervened with 1NT; five spades to the queen, twelve points: the jump", "Q9832.32.AK2.K32", {"1H", "1N", "P"}, "3S",
     Reach::PartnerIntervened},
    {"partner intervened with 1NT; a flat eight: pass", "K932.432.K32.Q32", {"1H", "1N", "P"}, "P", Reach::PartnerIntervened},
    {"partner intervened with 1NT; four spades, twelve points: Stayman", "KJ32.432.AJ2.Q32", {"1H", "1N", "P"}, "2C",
     Reach::PartnerIntervened},
    {"partner intervened with 1NT; fourteen with no short suit: 3NT", "KJ32.Q3.AJ32.K32", {"1H", "1N", "P"}, "3N",
     Reach::PartnerIntervened},
    {"five plain hearts, nine points after 1C-1D: one heart", "32.K8432.Q32.KJ2", {"1C", "1D", "P"}, "1H"},
    {"six clubs and their hearts stopped after 1H-1S: notrump by points", "32.K32.KJ8432.Q2", {"1H", "1S", "P"}, "1N"},
    {"partner's notrump marked as a jump over their weak two: six clubs bid notrump again", "K2.Q32.KJ8432.32",
     {"2D", "2NJ", "P"}, "3N"},
    {"both the advancer and its left-hand opponent passed hands: fifteen and a short diamond cue-bid", "AJ32.KJ32.AQ32.2",
     {"P", "P", "P", "1C", "P", "P", "1D", "P"}, "2C"},
    {"a balanced fifteen with their diamonds stopped after 2D-2H: 3NT", "KQ3.32.KJ32.AQ32", {"2D", "2H", "P"}, "3N"},
    {"six clubs to the king-queen and ten points over 2D-2H-2S: three clubs", "A2.32.KQ8432.J32", {"2D", "2H", "2S"}, "3C"},
    {"doubleton spades and fourteen without a diamond stopper after 2D-2S: the raise", "K2.AQ32.KQ43.432",
     {"2D", "2S", "P"}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(OwnLongSuits, OvercallAnswerLater, ::testing::ValuesIn(kOwnLongSuits), RowName);

const Row kClosingGroup[] = {
    {"a balanced thirteen without a club stopper after 1C-1H: 2NT", "KJ32.32.432.AKQ2", {"1C", "1H", "P"}, "2N"},
    {"five spades with a firm stopper of their new suit: the penalty pass", "AQJ98.32.432.K32", {"1C", "1H", "1S"}, "P"},
    {"a flat ten with their spades held after 1S-2C: the notrump group's 2NT", "KJ2.Q432.32.KJ32", {"1S", "2C", "P"}, "2N"},
};
INSTANTIATE_TEST_SUITE_P(ClosingGroup, OvercallAnswerLater, ::testing::ValuesIn(kClosingGroup), RowName);

const Row kNotrumpBids[] = {
    {"a 4-3-3-3 thirteen with their clubs stopped after 1C-1D: 2NT", "KJ2.Q32.A32.K432", {"1C", "1D", "P"}, "2N"},
    {"a 4-3-3-3 fourteen with their hearts stopped after 1H-1NT: 2NT", "KJ3.Q32.AJ32.K32", {"1H", "1N", "P"}, "2N"},
    {"a 4-3-3-3 sixteen with a firm heart stopper after 1H-2C: the notrump group's 3NT", "A32.AQ2.KQ32.KJ2",
     {"1H", "2C", "P"}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(NotrumpBids, OvercallAnswerLater, ::testing::ValuesIn(kNotrumpBids), RowName);

const Row kStrongHands[] = {
    {"five hearts to the ace-king-queen, eighteen points after 1D-1S: the jump shift", "32.AKQ32.AK2.Q32", {"1D", "1S", "P"}, "3H"},
    {"a balanced sixteen with their clubs stopped after 1C-1H: 3NT", "KQ32.J2.AQ2.KJ32", {"1C", "1H", "P"}, "3N"},
    {"eighteen points, both sides' hands passed before partner's balancing 1S: pass", "32.AKQ32.AK2.Q32",
     {"P", "P", "1D", "P", "P", "1S", "P"}, "P", Reach::Answer},
};
INSTANTIATE_TEST_SUITE_P(StrongHands, OvercallAnswerLater, ::testing::ValuesIn(kStrongHands), RowName);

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
