// The rule set that takes the opener's rebid when the rebid rules leave it,
// from a fixed hand and auction: the row gives the hand of the seat to act
// (spades, hearts, clubs, diamonds), the dealer, the calls before it, the
// switches changed, the side's marks and the call the rule set makes.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_predicates.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/third_call_fallback.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SubRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    bool GameForce = false;     // the side's game-force mark before the turn
    i32 UnbidStopped = 0;       // the stoppers the caller counted
    i32 UnbidConsidered = 3;
    bool TheirSplinter = false;  // East has made a splinter bid
};

void PrintTo(const SubRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SubRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0},    {"T15_17", 1},   {"T16_18", 0},
                                            {"Forcing1NTF", 0}, {"SplinterF", 0}, {"ACOLF", 0}};

std::string RunSubDecider(const SubRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.GameForce) SetSideFlag(true);
    if (row.TheirSplinter) {
        SplinterBid.Bidder = 'E';
        SplinterBid.Strain = 'h';
    }
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallSubDecider(false, 'b', row.UnbidStopped, row.UnbidConsidered);
    if (RecordedCallCount() == before) return "-";
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return LastCallText();
}

class SubDecider : public ::testing::TestWithParam<SubRow> {};

TEST_P(SubDecider, MakesTheCallItsRulesChoose)
{
    const SubRow& row = GetParam();
    EXPECT_EQ(RunSubDecider(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<std::string> kOneSpadeTwoClubs = {"1S", "P", "2C", "P"};
const std::vector<std::string> kOneSpadeTwoHearts = {"1S", "P", "2H", "P"};
const std::vector<std::string> kOneSpadeTwoDiamonds = {"1S", "P", "2D", "P"};
// South and West passed first: partner is a passed hand.
const std::vector<std::string> kPassedPartnerTwoClubs = {"P", "P", "1S", "P", "2C", "P"};

// ---- Strong hands: ace asks, splinters and jump raises.
const SubRow kStrongHands[] = {
    {"four hearts, a singleton and 18 ask for aces", "AKQ54.KQ54.A32.2", 1, kOneSpadeTwoHearts, {}, "4N"},
    {"support for partner's minor and a singleton splinter", "AQJ54.2.KQ54.A32", 1, kOneSpadeTwoClubs,
     {{"SplinterF", 1}}, "4H"},
    {"without the switch the splinter is not made", "AQJ54.2.KQ54.A32", 1, kOneSpadeTwoClubs, {}, "4C"},
    {"four hearts and 17 jump to game", "AKQ54.KQ54.K2.32", 1, kOneSpadeTwoHearts, {}, "4H"},
};
INSTANTIATE_TEST_SUITE_P(StrongHands, SubDecider, ::testing::ValuesIn(kStrongHands), RowName);

// ---- Six-card suits, raises and notrump.
const SubRow kMiddleRules[] = {
    {"a six-card major with a minimum rebids it", "AKJ543.K54.Q4.32", 1, kOneSpadeTwoClubs, {}, "2S"},
    {"a 5-3-3-2 of 14 or 15 rebids the major", "KQJ54.AQ4.32.K32", 1, kOneSpadeTwoClubs, {}, "2S"},
    {"support for the two-level minor with 16 raises", "AKJ54.KQ.32.K432", 1, kOneSpadeTwoDiamonds, {}, "3D"},
    {"an opponent's splinter makes a seat pass", "KJ54.AQJ4.32.K32", 1, kOneSpadeTwoClubs, {}, "P", false, 0, 3, true},
};
INSTANTIATE_TEST_SUITE_P(MiddleRules, SubDecider, ::testing::ValuesIn(kMiddleRules), RowName);

// ---- Passed partner, long suits and the closing rebid.
const SubRow kClosingRules[] = {
    {"a minimum opposite a passed partner passes", "KQJ54.K54.Q43.32", 3, kPassedPartnerTwoClubs, {}, "P"},
    {"the same hand opposite an unpassed partner rebids", "KQJ54.K54.Q43.32", 1, kOneSpadeTwoClubs,
     {{"Forcing1NTF", 1}}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(ClosingRules, SubDecider, ::testing::ValuesIn(kClosingRules), RowName);

} // namespace

namespace {

// ---- Through the rebid rules: after a forcing two-over-one response the
// opener never passes.
TEST(ThirdCallAfterTwoOverOne, OpenerNeverPassesTheForcingResponse)
{
    const std::vector<std::string> hands = {"KQJ54.K54.Q43.32", "AKJ543.K54.Q4.32", "KQJ54.AQ4.32.K32",
                                            "KJ543.Q54.K4.Q32"};
    for (const std::string& hand : hands) {
        ResetDoubleState();
        SetConvs(kDefaults);
        SetUpTurn(hand, 1, kOneSpadeTwoClubs);
        MarkSideTwoOverOne();
        PassChosenF = false;
        const i32 before = RecordedCallCount();
        ThirdCallDecider();
        ASSERT_EQ(RecordedCallCount(), before + 1) << hand;
        EXPECT_NE(LastCallText(), "P") << hand;
    }
}

// ---- The longest suit nobody has named.
struct UnbidRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    bool Decided;
    WideChar Strain;
};

TEST(ChooseLongestUnbidSuit, PicksByLengthWithSpadesFirst)
{
    const UnbidRow rows[] = {
        {"four spades beat five hearts", "KJ54.AQ543.A2.K2", {"1D", "P", "1N", "P"}, true, 's'},
        {"the longer minor below the first bid", "A2.K2.AQ543.KJ54", {"1S", "P", "1N", "P"}, true, 'c'},
        {"the longest suit below a spade opening", "AKJ54.2.KQ54.A32", {"1S", "P", "2C", "P"}, true, 'd'},
        {"a weak hand counts no suit above its minor", "432.432.AKJ54.A2", {"1C", "P", "1D", "P"}, false, 'b'},
    };
    for (const UnbidRow& row : rows) {
        ResetDoubleState();
        SetConvs(kDefaults);
        SetUpTurn(row.Hand, 1, row.Calls);
        bool decided = false;
        WideChar strain = 'b';
        ChooseLongestUnbidSuit(decided, strain);
        EXPECT_EQ(decided, row.Decided) << row.Name;
        EXPECT_EQ(strain, row.Strain) << row.Name;
    }
}

// ---- The small hand tests of the later rounds.
TEST(HandPredicates, SevenCardSuitsSupportStoppersAndAceKings)
{
    SetConvs(kDefaults);
    SetUpTurn("AKQ5432.K54.A2.2", 1, kOneSpadeTwoClubs);
    EXPECT_EQ(SevenCardSuit(), 's');
    EXPECT_EQ(AceKingCount(), 1);  // two aces and one ace-king suit: three halves
    EXPECT_FALSE(LacksFirstBidSuitSupport());
    EXPECT_EQ(StrainLength('t', 7), 7);
    EXPECT_EQ(StrainLength('h', 7), 3);

    SetUpTurn("A543.A54.A2.A432", 1, kOneSpadeTwoClubs);
    EXPECT_EQ(SevenCardSuit(), '0');
    EXPECT_EQ(AceKingCount(), 2);  // four aces, no ace-king suit
    EXPECT_TRUE(BothMinorsStopped());
    EXPECT_TRUE(OtherTwoSuitsStopped());  // hearts and diamonds, outside spades and partner's clubs

    SetUpTurn("2.AK5432.Q54.J32", 1, {"1C", "P", "1S", "P"});
    EXPECT_TRUE(LacksFirstBidSuitSupport());  // three small clubs
    EXPECT_FALSE(BothMinorsStopped());        // Q-x-x stops clubs, J-x-x not diamonds
    EXPECT_FALSE(OtherTwoSuitsStopped());     // the diamonds again
}

} // namespace
