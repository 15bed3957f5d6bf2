// The first stage of the rebid after a forcing response: the negative answer
// to the side's strong two, the answer after a reverse, the slam moves after
// a strong two with a fit and the continuations of responder's 3NT answer.
// Each row sets up responder's fourth call (hands spades.hearts.clubs.diamonds;
// North deals) and runs the stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct StageRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    bool Done;  // what the stage leaves
    bool Stop;
    WideChar Strain;
    WideChar Level;
    bool StrongTwo = false;  // North's two-level opening is a strong two
    WideChar Agreed = 'b';
    bool Reverse = false;
};

void PrintTo(const StageRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

void Defaults()
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
}

class NewBdStrongTwo : public ::testing::TestWithParam<StageRow> {
protected:
    void TearDown() override { Defaults(); }
};

TEST_P(NewBdStrongTwo, DecidesOrHandsOn)
{
    const StageRow& row = GetParam();
    Defaults();
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, 1, row.Calls);
    if (row.StrongTwo) MarkStrongTwoOpening();
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    ReverseMade = row.Reverse;
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = '1';
    bool done = false;
    bool stop = false;
    WideChar strain = 'b';
    RespondNewBdStrongTwo(done, stop, strain);
    EXPECT_EQ(done, row.Done);
    EXPECT_EQ(stop, row.Stop);
    EXPECT_EQ(strain, row.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Level);
}

const std::vector<ConvSetting> kAcolStrongTwos = {{"ACOLF", 1}, {"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};
const std::vector<ConvSetting> kStrongTwosOnly = {{"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};
const std::vector<ConvSetting> kAcolHerbert = {{"ACOLF", 1}, {"HerbF", 1}, {"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};

// 2C, the 2NT negative, and opener's new suit.
const std::vector<std::string> kClubsNegative = {"2C", "P", "2N", "P", "3H", "P"};
const std::vector<std::string> kSpadesNegative = {"2S", "P", "2N", "P", "3H", "P"};

const StageRow kRows[] = {
    // Opener's minor and no long major: 3NT at the cheapest level.
    {"MinorOpeningNotrump", "432.432.Q432.432", kClubsNegative, kAcolStrongTwos, true, false, 't', '1'},
    // Four cards in opener's new suit and two in the first: raise it.
    {"FourInNewSuitRaises", "Q432.J432.32.432", kClubsNegative, kAcolStrongTwos, true, false, 'h', '1'},
    // Longer in opener's first suit: 4 of it with 3 points or fewer, else
    // the cheapest level.
    {"FirstSuitJumpsToGameWhenWeak", "Q5432.32.5432.2", kClubsNegative, kAcolStrongTwos, true, false, 'c', '4'},
    {"FirstSuitCheapestWithFourPoints", "K5432.32.Q432.2", kClubsNegative, kAcolStrongTwos, true, false, 'c', '1'},
    // Herbert's negative (the next suit up) to 2D, three cards in opener's
    // new major: game in it.
    {"HerbertThreeInMajorGame", "Q32.65432.432.2", {"2D", "P", "2H", "P", "2S", "P"}, kAcolHerbert, true, false, 's',
     '4', true},
    // A very weak hand short in opener's suits asks its caller to pass.
    {"VeryWeakShortHandStops", "32.32.Q6432.J432", kSpadesNegative, kAcolStrongTwos, true, true, 'b', '1', true},
    // At game (without Acol, where no later step stops): the caller passes.
    {"GameReachedStops", "Q2.432.5432.5432", {"2S", "P", "2N", "P", "4S", "P"}, kStrongTwosOnly, true, true, 'b',
     '1', true},
    // A strong two with spades agreed: three aces ask, one ace cue-bids.
    {"ThreeAcesAskForAces", "A32.AK2.A432.432", {"2S", "P", "3S", "P", "4C", "P"}, kStrongTwosOnly, true, false, 't',
     '4', true, 's'},
    // Responder's 3NT, partner's 4NT: 6NT with 19 points.
    {"ThreeNotrumpAnswerSixNotrump", "AK2.AK32.KQ2.Q32", {"1S", "P", "3N", "P", "4N", "P"}, {}, true, false, 't', '6'},
    // Opener's minor: a cue bid of an ace.
    {"ThreeNotrumpAnswerCueBidsAce", "A32.K32.Q32.KJ32", {"1D", "P", "3N", "P", "4C", "P"}, {}, true, false, 's',
     '1'},
    // Four cards in opener's major, then in opener's new suit.
    {"ThreeNotrumpAnswerFirstMajor", "KJ32.K32.Q32.K32", {"1S", "P", "3N", "P", "4C", "P"}, {}, true, false, 's',
     '1'},
    {"ThreeNotrumpAnswerLastSuit", "32.KJ32.AQ32.K32", {"1S", "P", "3N", "P", "4H", "P"}, {}, true, false, 'h', '1'},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdStrongTwo, ::testing::ValuesIn(kRows), RowNameOf<StageRow>);

} // namespace
