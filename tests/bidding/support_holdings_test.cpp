// The kings for a slam in the agreed strain and the three-card guard of the
// opponents' last suit (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/support_holdings.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct KingsRow {
    const char* Name;
    const char* Hand;
    WideChar Agreed;
    bool Enough;
};

void PrintTo(const KingsRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class EnoughKings : public ::testing::TestWithParam<KingsRow> {};

TEST_P(EnoughKings, CountsKingsAgainstTheAgreedStrain)
{
    const KingsRow& row = GetParam();
    SetUpTurn(row.Hand, 1, {"1S", "P", "2C", "P", "2S", "P"});
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    EXPECT_EQ(EnoughKingsForAgreed(), row.Enough);
}

const KingsRow kKingsRows[] = {
    {"TwoKingsWithSpades", "K32.K2.AQJ32.Q32", 's', true},
    {"OneKingWithSpades", "Q32.K2.AQJ32.Q32", 's', false},
    {"OneKingWithDiamonds", "Q32.K2.AQJ32.Q32", 'd', true},
    {"OneKingWithNothingAgreed", "Q32.K2.AQJ32.Q32", 'b', true},
    {"NoKingWithClubs", "Q32.Q2.AQJ32.Q32", 'c', true},
    {"NoKingWithDiamonds", "Q32.Q2.AQJ32.Q32", 'd', false},
};

INSTANTIATE_TEST_SUITE_P(Rows, EnoughKings, ::testing::ValuesIn(kKingsRows), RowNameOf<KingsRow>);

struct GuardRow {
    const char* Name;
    const char* Hand;
    bool Guard;
};

void PrintTo(const GuardRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class ThreeCardGuard : public ::testing::TestWithParam<GuardRow> {};

// East's 2H is the opponents' last suit.
TEST_P(ThreeCardGuard, ReadsTheirLastSuit)
{
    const GuardRow& row = GetParam();
    SetUpTurn(row.Hand, 1, {"1C", "2H", "3C", "P", "3D", "P"});
    EXPECT_EQ(HasAJxOrKJxInOppSuit(), row.Guard);
}

const GuardRow kGuardRows[] = {
    {"AceJackThird", "Q32.AJ2.KQ32.432", true},
    {"KingJackThird", "Q32.KJ2.KQ32.432", true},
    {"QueenJackThird", "Q32.QJ2.KQ32.432", false},
    {"AceTenThird", "Q32.AT2.KQ32.432", false},
    {"AceJackFourth", "Q2.AJ32.KQ32.432", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, ThreeCardGuard, ::testing::ValuesIn(kGuardRows), RowNameOf<GuardRow>);

TEST(ThreeCardGuard, NothingWhenTheyHaveNoSuit)
{
    SetUpTurn("Q32.AJ2.KQ32.432", 1, {"1C", "P", "1H", "P", "2C", "P"});
    EXPECT_FALSE(HasAJxOrKJxInOppSuit());
}

} // namespace
