// The side's later calls after its conventional defence to an opposing 1NT,
// from fixed hands and auctions: West opened 1NT, North made the defence's
// call, East passed and South answers (hands are spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/notrump/entries.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::vector<ConvSetting> Defence(const char* key) { return {{"NaturalF", 0}, {key, 1}}; }

void Defaults(const std::vector<ConvSetting>& settings)
{
    Prefs = TPrefsRec{};
    SetConvs(settings);
    ConvCards = Prefs;
    ResetDoubleState();
}

struct ContinuationRow {
    const char* Name;
    std::vector<ConvSetting> Convs;
    const char* Hand;
    std::vector<std::string> Calls;  // from West, the dealer
    i32 AdjustedPoints;
    const char* Expected;  // the newest call afterwards
    bool NoCall;
};

void PrintTo(const ContinuationRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ContinuationRow>;

class DefenceContinuation : public ::testing::TestWithParam<ContinuationRow> {};

TEST_P(DefenceContinuation, AnswersAsTheDefenceSays)
{
    const ContinuationRow& row = GetParam();
    Defaults(row.Convs);
    ASSERT_EQ(SetUpTurn(row.Hand, kWest, row.Calls), kSouth);
    AdjPts = row.AdjustedPoints;
    Auction.NewLevel = '1';
    PassChosenF = false;
    bool noCall = false;
    WideChar strain = 'b';
    Def1NTContinuation(noCall, strain);
    EXPECT_EQ(LastCallText(), row.Expected);
    EXPECT_EQ(noCall, row.NoCall);
}

const ContinuationRow kRows[] = {
    // Landy: partner's 2C shows both majors.
    {"Landy: three-three in the majors bids clubs", Defence("LandyF"), "K32.Q32.J432.Q32", {"1N", "2C", "P"}, 8,
     "3C", false},
    {"Landy: short majors and five diamonds, weak: 2D", Defence("LandyF"), "32.32.J432.KJ432", {"1N", "2C", "P"}, 5,
     "2D", false},
    {"Landy: short majors and no diamonds: no call", Defence("LandyF"), "32.32.KJ5432.K32", {"1N", "2C", "P"}, 7, "P",
     true},
    {"Landy: four spades and 11 HCP: 2S", Defence("LandyF"), "KJ32.32.KJ32.K32", {"1N", "2C", "P"}, 11, "2S", false},
    // Ripstra: partner's minor shows both majors.
    {"Ripstra: both majors short: no call", Defence("RpstraF"), "32.32.KJ543.K532", {"1N", "2D", "P"}, 8, "P", true},
    {"Ripstra: three spades and five diamonds: no call", Defence("RpstraF"), "K32.32.J32.KJ432", {"1N", "2D", "P"},
     8, "P", true},
    {"Ripstra: three spades and six diamonds: 4D", Defence("RpstraF"), "K32.3.J32.KJ5432", {"1N", "2D", "P"}, 8, "4D",
     false},
    {"Ripstra: four spades, short minors: 2S", Defence("RpstraF"), "KJ32.Q32.432.J32", {"1N", "2C", "P"}, 7, "2S",
     false},
    // Becker.
    {"Becker: partner's 2D asks for the better major", Defence("BeckerF"), "K32.Q432.J32.K32", {"1N", "2D", "P"}, 9,
     "2H", false},
    {"Becker: partner's 2C with four diamonds", Defence("BeckerF"), "K32.Q32.J32.K432", {"1N", "2C", "P"}, 9, "2D",
     false},
    // Astro: partner's 2C shows hearts and another suit.
    {"Astro: three spades and 10 points over 2C: 2NT", Defence("AstroF"), "K32.Q432.J32.K32", {"1N", "2C", "P"}, 10,
     "2N", false},
    {"Astro: four spades and 12 points over 2C: 3S", Defence("AstroF"), "K432.Q32.J32.KJ2", {"1N", "2C", "P"}, 12,
     "3S", false},
    {"Astro: two spades and two diamonds over 2C: 2D", Defence("AstroF"), "32.Q432.J5432.K2", {"1N", "2C", "P"}, 6,
     "2D", false},
    // Partner's 2NT asks for the better minor.
    {"Cappelletti 2NT: three diamonds without honours: clubs", Defence("CappellettiF"), "K32.Q432.KJ3.432",
     {"1N", "2N", "P"}, 9, "3C", false},
    {"Cappelletti 2NT: four diamonds: diamonds", Defence("CappellettiF"), "K32.Q32.KJ3.5432", {"1N", "2N", "P"}, 9,
     "3D", false},
    // Brozel: the side's double of 1NT redoubled.
    {"Brozel: six diamonds to the ace-jack and 7 HCP run", Defence("BrozelF"), "Q2.432.32.AJ8765",
     {"1N", "X", "XX"}, 7, "2D", false},
    {"Brozel: 11 HCP without such a suit sits", Defence("BrozelF"), "K32.Q432.K32.K32", {"1N", "X", "XX"}, 11, "XX",
     true},
    {"Brozel: partner's 2C with more clubs: clubs", Defence("BrozelF"), "32.32.KJ5432.K32", {"1N", "2C", "P"}, 8,
     "3C", false},
    {"Brozel: partner's 2C with five hearts: 4H", Defence("BrozelF"), "3.KJ432.Q32.K432", {"1N", "2C", "P"}, 11,
     "4H", false},
    // DONT.
    {"DONT: redoubled, 7 HCP against a strong notrump: no call", Defence("D_O_N_TF"), "Q32.Q432.K32.432",
     {"1N", "X", "XX"}, 7, "XX", true},
    {"DONT: partner's 2C with two clubs relays", Defence("D_O_N_TF"), "K432.Q432.32.K32", {"1N", "2C", "P"}, 9, "2D",
     false},
    {"DONT: partner's 2C with four clubs passes on clubs", Defence("D_O_N_TF"), "K32.Q32.K432.432",
     {"1N", "2C", "P"}, 9, "3C", false},
    // Transfers over 1NT.
    {"transfers: partner's 2D with three hearts completes", Defence("Transf_overF"), "K32.Q32.K432.432",
     {"1N", "2D", "P"}, 8, "2H", false},
    {"transfers: partner's 2D with five hearts jumps to game", Defence("Transf_overF"), "K3.Q5432.K32.432",
     {"1N", "2D", "P"}, 9, "4H", false},
    {"transfers: partner's 2H completes in spades", Defence("Transf_overF"), "K32.Q32.K432.432", {"1N", "2H", "P"},
     8, "2S", false},
    // Cappelletti.
    {"Cappelletti: undisturbed 2C, 12 flat with all stopped: 2NT", Defence("CappellettiF"), "K32.K32.Q32.A432",
     {"1N", "2C", "P"}, 12, "2N", false},
    {"Cappelletti: partner's 2H with three hearts and 11: 2NT", Defence("CappellettiF"), "K32.Q32.K432.Q32",
     {"1N", "2H", "P"}, 11, "2N", false},
    {"Cappelletti: partner's 2C, a weak flat hand relays 2D", Defence("CappellettiF"), "Q32.J432.432.K32",
     {"1N", "2C", "P"}, 6, "2D", false},
};

INSTANTIATE_TEST_SUITE_P(Table, DefenceContinuation, ::testing::ValuesIn(kRows), RowName);

TEST(DefenceContinuationMarks, LandyThreeThreeSetsTheSideCallFlag)
{
    Defaults(Defence("LandyF"));
    ASSERT_EQ(SetUpTurn("K32.Q32.J432.Q32", kWest, {"1N", "2C", "P"}), kSouth);
    ClearSideCallFlag();
    bool noCall = false;
    WideChar strain = 'b';
    Def1NTContinuation(noCall, strain);
    EXPECT_TRUE(SideCallFlag());
}

TEST(DefenceContinuationMarks, AstroFiveLevelRaiseIsMadeOnce)
{
    Defaults(Defence("AstroF"));
    ASSERT_EQ(SetUpTurn("AK32.Q32.K32.AQ2", kWest, {"1N", "3C", "P"}), kSouth);
    AdjPts = 18;
    bool noCall = false;
    WideChar strain = 'b';
    Def1NTContinuation(noCall, strain);
    EXPECT_EQ(LastCallText(), "5C");
    EXPECT_FALSE(noCall);
    EXPECT_EQ(SideAgreedSuit(), 'c');
}

TEST(DefenceContinuationMarks, DONTRedoubledWeakHandClearsTheCallFlag)
{
    Defaults(Defence("D_O_N_TF"));
    ASSERT_EQ(SetUpTurn("Q32.Q432.K32.432", kWest, {"1N", "X", "XX"}), kSouth);
    bool noCall = false;
    WideChar strain = 'b';
    Def1NTContinuation(noCall, strain);
    EXPECT_TRUE(noCall);
    EXPECT_EQ(strain, 'b');
    EXPECT_FALSE(SideCallFlag());
}

TEST(DefenceContinuationMarks, DONTRelaySetsTheCallFlag)
{
    Defaults(Defence("D_O_N_TF"));
    ASSERT_EQ(SetUpTurn("K432.Q432.32.K32", kWest, {"1N", "2C", "P"}), kSouth);
    ClearSideCallFlag();
    bool noCall = false;
    WideChar strain = 'b';
    Def1NTContinuation(noCall, strain);
    EXPECT_TRUE(SideCallFlag());
}

} // namespace
