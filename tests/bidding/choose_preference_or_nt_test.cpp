// The preference or notrump choice, called as the opener's third-call
// deciders call it: North's hand (spades, hearts, clubs, diamonds), the
// auction from the dealer, and what the routine leaves: the strain, the
// decided flag, a pass chosen, the level written and the agreed suit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct PreferenceRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    // What the routine leaves.
    WideChar Strain;
    bool Decided;
    bool Pass;
    WideChar Level;   // the level of the call under construction afterwards
    WideChar Agreed;  // the side's agreed strain afterwards
    bool UseFourthBid = false;
    bool CallFlag = false;  // the side asked new minor forcing
};

void PrintTo(const PreferenceRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<PreferenceRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"NwMinorF", 1},
                                            {"ACOLF", 0}};

class PreferenceOrNT : public ::testing::TestWithParam<PreferenceRow> {};

TEST_P(PreferenceOrNT, LeavesWhatItsRowSays)
{
    const PreferenceRow& row = GetParam();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    ASSERT_EQ(seat, 1) << "North is to act";
    if (row.CallFlag) SetSideCallFlag();
    PassChosenF = false;
    CurSuit = kDiamonds;
    const WideChar levelBefore = Auction.NewLevel;

    bool decided = false;
    WideChar strain = 'x';
    ChoosePreferenceOrNT(row.UseFourthBid, decided, strain);

    EXPECT_EQ(strain, row.Strain);
    EXPECT_EQ(decided, row.Decided);
    EXPECT_EQ(PassChosenF, row.Pass);
    EXPECT_EQ(Auction.NewLevel, row.Level == '=' ? levelBefore : row.Level);
    EXPECT_EQ(SideAgreedSuit(), row.Agreed);
    EXPECT_EQ(CurSuit, kDiamonds) << "the suit cursor comes back";
}

// Our 1S, partner's 2C, our 2D, partner's 2H.
const std::vector<std::string> kPartnersHearts = {"1S", "P", "2C", "P", "2D", "P", "2H", "P"};
// Our 1H, partner's 1S, our 1NT, partner's new minor 2D.
const std::vector<std::string> kNewMinor = {"1H", "P", "1S", "P", "1N", "P", "2D", "P"};
// Our 1C, partner's 1D, our 2C, partner's 3NT.
const std::vector<std::string> kPartnersThreeNotrump = {"1C", "P", "1D", "P", "2C", "P", "3N", "P"};
// Our 1S, partner's 2C, our 2H, partner's 3C.
const std::vector<std::string> kPartnersThreeClubs = {"1S", "P", "2C", "P", "2H", "P", "3C", "P"};
// East passed, partner's 1S, West passed; our 2C, East's 2D; partner's 2S;
// our 3C, East's 3D, partner passes.
const std::vector<std::string> kContested = {"P", "1S", "P", "2C", "2D", "2S", "P", "3C", "3D", "P", "P"};

// '=' for the level: none written.
const PreferenceRow kStrainRows[] = {
    {"longer in partner's minor than in his later major: the minor", "AK432.32.Q32.KQ2", 1, kPartnersHearts, {},
     'c', true, false, '=', 'c'},
    {"new minor forcing with a stopper and a minimum: 2NT, no level, no agreement", "K2.AQ432.Q32.J32", 1,
     kNewMinor, {}, 't', true, false, '=', 'b', false, true},
    {"without the side's call flag the balanced notrump rebid: no agreed suit", "K2.AQ432.Q32.J32", 1, kNewMinor,
     {}, 't', true, false, '=', 'b', false, false},
    {"partner's 3NT over our minors with a diamond fit: a pass is chosen", "2.K32.AQJ432.K32", 1,
     kPartnersThreeNotrump, {}, 'd', false, true, '=', 'b'},
    {"13 HCP and a stopper over partner's three of a minor: 3NT", "AQ432.KQ32.32.K2", 1, kPartnersThreeClubs, {},
     't', true, false, '=', 'b'},
};
INSTANTIATE_TEST_SUITE_P(StrainAndNotrump, PreferenceOrNT, ::testing::ValuesIn(kStrainRows), RowName);

// Our 1H, partner's 1S, our 1NT, partner's 2D; 15 HCP jumps.
const PreferenceRow kJumpRows[] = {
    {"15 HCP over partner's 2D jumps to 3NT", "K2.AKJ3.Q432.Q32", 1, kNewMinor, {{"NwMinorF", 0}}, 't', true, false,
     '3', 'b'},
    {"14 HCP with five diamonds, partner's suit, do not jump", "K2.KQ32.A.Q5432", 1, kNewMinor,
     {{"NwMinorF", 0}}, 't', true, false, '=', 'b'},
    {"three spades keep the preference for partner's major, with a jump at 16", "KJ2.AKJ3.Q32.Q32", 1, kNewMinor,
     {{"NwMinorF", 0}}, 's', true, false, '3', 's'},
};
INSTANTIATE_TEST_SUITE_P(Jumps, PreferenceOrNT, ::testing::ValuesIn(kJumpRows), RowName);

const PreferenceRow kContestedRows[] = {
    {"partner passed their 3D: back to his spades with three and 12 points", "K32.32.AQJ32.K32", 2, kContested, {},
     's', true, false, '=', 's'},
    {"with two spades the seat passes", "K2.432.AQJ32.Q32", 2, kContested, {}, 'b', false, true, '=', 'b'},
    {"with the fourth bid as the reference call the rule does not apply", "K32.32.AQJ32.Q32", 2, kContested, {},
     'b', false, false, '=', 'b', true},
};
INSTANTIATE_TEST_SUITE_P(BackToTheFirstSuit, PreferenceOrNT, ::testing::ValuesIn(kContestedRows), RowName);

// A second-bid cell an opponent's call was booked in reads blank: a choice
// of that blank would be a bid with no strain, so nothing is chosen.
TEST(PreferenceOrNTChoice, ABlankSecondBidIsNoPreference)
{
    SetConvs(kDefaults);
    SetUpTurn("AQ432.K32.Q32.K2", 1, {"1S", "P", "1N", "P", "2S", "P", "2N", "P"});
    DealState.SecondBidNS = TCallRec{'2', 'd', 'E'};
    PassChosenF = false;
    bool decided = false;
    WideChar strain = 'x';
    ChoosePreferenceOrNT(false, decided, strain);
    EXPECT_FALSE(decided);
    EXPECT_EQ(strain, 'b');
    EXPECT_FALSE(PassChosenF);
}

} // namespace
