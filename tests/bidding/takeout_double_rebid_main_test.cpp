// The takeout-double rebid's main rules, tried when the side's call flag is
// down: jump shifts and the side's doubled second bid, partner's 2NT, the
// preferences after the side's doubles, partner's minors at the four and
// five levels, new suits, and the intervener's double. Each row runs the
// decider's entry for South.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/takeout_double_rebid_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East opened 1D; North answered 1H, South jumped in clubs and North
// repeated his hearts.
const std::vector<std::string> kHeartsAfterJumpShift = {"1D", "X", "P", "1H", "P", "3CJ", "P", "3H", "P"};
// East opened 1H and doubled North's 2C answer.
const std::vector<std::string> kClubsDoubled = {"1H", "X", "P", "2C", "X"};
// North answered 1S and bid 2NT over South's cue bid.
const std::vector<std::string> kTwoNotrumpAfterSpades = {"1H", "X", "P", "1S", "P", "2H", "P", "2N", "P"};
// East opened 1D; North answered 1H and repeated it over the cue bid.
const std::vector<std::string> kHeartsRepeated = {"1D", "X", "P", "1H", "P", "2D", "P", "2H", "P"};
// The same with East's 2D over 1H: North passes South's 2H and West's 3D.
const std::vector<std::string> kPartnerPassedLast = {"1D", "X", "P", "1H", "2D", "2H", "3D", "P", "P"};
// North cue-bid their diamonds and then bid 3H.
const std::vector<std::string> kHeartsAfterCue = {"1D", "X", "P", "2D", "P", "2H", "P", "3H", "P"};
// North answered 1NT.
const std::vector<std::string> kPartnersNotrump = {"1H", "X", "P", "1N", "P"};
// North answered 2C and raised them to 4C over the cue bid.
const std::vector<std::string> kFourClubs = {"1H", "X", "P", "2C", "P", "2H", "P", "4C", "P"};
// North answered 2D and, over East's 2H and South's pass, bid 3C.
const std::vector<std::string> kPartnersNewSuit = {"1H", "X", "P", "2D", "2H", "P", "P", "3C", "P"};
// West raised East's hearts and North passed.
const std::vector<std::string> kTheyRaised = {"1H", "X", "2H", "P", "P"};
const std::vector<std::string> kTheyJumped = {"1H", "X", "3H", "P", "P"};

constexpr TCallRec kTwoClubsDoubled{'2', 'c', 'D'};

class TakeoutDoubleRebidMain : public ::testing::TestWithParam<TkOutRebidRow> {};

TEST_P(TakeoutDoubleRebidMain, CallsAsTheRulesSay)
{
    const TkOutRebidRow& row = GetParam();
    PrefsRestore keep;
    SetUpTkOutRebidRow(row);
    EXPECT_EQ(TkOutRebidCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const TkOutRebidRow kRows[] = {
    // Jump shifts and the side's doubled second bid.
    {"own jump shift, three of partner's hearts: hearts raised", "A2.K32.AKJ432.32", 2, kHeartsAfterJumpShift, true,
     kKeepCell, 'b', false, "4H"},
    {"partner's doubled clubs, four of them, 16 adjusted: clubs", "AK3.32.KQ32.A432", 2, kClubsDoubled, true,
     kTwoClubsDoubled, 'b', false, "3C"},
    {"same with five clubs: the jump to 5C", "AK3.2.KQ432.A432", 2, kClubsDoubled, true, kTwoClubsDoubled, 'b',
     false, "5C"},
    // Partner's 2NT.
    {"six-card minor, no void: notrump at the cheapest level", "A2.K2.AKJ432.K32", 2, kTwoNotrumpAfterSpades, true,
     kKeepCell, 'b', false, "3N"},
    {"seven diamonds and a void: the jump to four", "A32..K32.AKJ5432", 2, kTwoNotrumpAfterSpades, true, kKeepCell,
     'b', false, "4D"},
    {"balanced 17: notrump", "AQ32.K32.KQ2.KJ2", 2, kTwoNotrumpAfterSpades, true, kKeepCell, 'b', false, "3N"},
    // Preferences after an agreed major.
    {"agreed hearts, diamonds stopped, no long hearts: 3NT", "AK32.KQ32.A.KJ32", 2, kHeartsRepeated, true, kKeepCell,
     'h', false, "3N"},
    {"agreed hearts held five long: partner's hearts", "AK32.KQ432.A.Q32", 2, kHeartsRepeated, true, kKeepCell, 'h',
     false, "3H"},
    {"agreed hearts, partner passed last: a pass, not a bid in no strain", "AK32.KQ32.AK2.32", 2, kPartnerPassedLast,
     true, kKeepCell, 'h', false, "P"},
    {"partner's cue bid, then his hearts: hearts raised", "AK32.KQ32.32.A32", 2, kHeartsAfterCue, true, kKeepCell,
     'b', false, "4H"},
    {"19 HCP and six spades over partner's 1NT: spades", "AKQ432.2.AK2.K32", 2, kPartnersNotrump, true, kKeepCell,
     'b', false, "2S"},
    // Partner's minor at the four level; new suits.
    {"25 points over partner's four-level clubs: clubs raised", "AKQ2.A2.K2.AKQ32", 2, kFourClubs, true, kKeepCell,
     'b', false, "5C"},
    {"five diamonds of the side's second bid, two clubs: diamonds", "K32.Q32.32.AJ432", 2, kPartnersNewSuit, true,
     kKeepCell, 'b', false, "3D"},
    // The intervener's double after partner's pass.
    {"intervener, 22 HCP, partner passed their raise: double", "AK32.KJ2.AQ2.KQ2", 2, kTheyRaised, true, kKeepCell,
     'b', false, "X", {}, kKeepCell, true},
    {"same hand, not the intervener: no double", "AK32.KJ2.AQ2.KQ2", 2, kTheyRaised, true, kKeepCell, 'b', false,
     "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TakeoutDoubleRebidMain, ::testing::ValuesIn(kRows), TkOutRebidRowName);

// The intervener's double is for penalty only above the two level.
TEST(TakeoutDoubleRebidMainDouble, PenaltyMarkAboveTheTwoLevel)
{
    for (const bool jump : {false, true}) {
        PrefsRestore keep;
        const TkOutRebidRow row{"intervener's double", "AK32.KJ2.AQ2.KQ2", 2, jump ? kTheyJumped : kTheyRaised, true,
                                kKeepCell, 'b', false, "X", {}, kKeepCell, true};
        SetUpTkOutRebidRow(row);
        ASSERT_EQ(TkOutRebidCallOf(row), "X");
        EXPECT_EQ(PenaltyDoubledBy(kSouth), jump) << (jump ? "3H" : "2H");
    }
}

} // namespace
