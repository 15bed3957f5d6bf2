// The 1NT opener's call after an opponent doubled for penalty: the
// completion of partner's transfer that still stands, the run from 1NT
// doubled with a minimum and a five-card suit, and the pass in every other
// case. The rule that hands over needs transfers off, so the rows call the
// routine directly from the auction the opener faces (North, 15-17 notrump).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/notrump/entries.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North's 1NT
    bool Transfers;
    const char* Expected;  // "P", or the level and strain chosen ("1H": the cheapest level)
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

std::string Choose(const Row& row)
{
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"JTBF", row.Transfers ? 1 : 0}});
    SetUpTurn(row.Hand, kNorth, row.Calls);
    PenaltyDoubledBy(kEast) = true;
    Auction.NewLevel = ' ';
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    NTOpenerAfterPenaltyDbl(decided, passWanted, strain);
    if (decided == passWanted) return "decided and pass alike";
    if (passWanted) return "P";
    return std::string(1, static_cast<char>(Auction.NewLevel)) + static_cast<char>(std::toupper(strain));
}

class NTOpenerAfterPenaltyDouble : public ::testing::TestWithParam<Row> {};

TEST_P(NTOpenerAfterPenaltyDouble, ChoosesAsTheHandAndAuctionSay)
{
    PrefsRestore restore;
    const Row& row = GetParam();
    EXPECT_EQ(Choose(row), row.Expected) << row.Name << " TP " << TotalPts;
}

const Row kRows[] = {
    {"partner's transfer to hearts stands: completed", "KQ32.K2.AJ3.Q432", {"1N", "X", "2D", "P"}, true, "1H"},
    {"partner's transfer to spades stands doubled: completed", "K2.KQ32.AJ3.Q432", {"1N", "X", "2H", "X"}, true,
     "1S"},
    {"without transfers partner's diamonds are a rescue: pass", "KQ32.K2.AJ3.Q432", {"1N", "X", "2D", "P"}, false,
     "P"},
    {"they bid over the transfer: pass", "KQ32.K2.AJ3.Q432", {"1N", "X", "2D", "2S"}, true, "P"},
    {"1NT doubled, minimum with five clubs: two clubs", "K2.Q32.AKJ32.Q32", {"1N", "X", "P", "P"}, false, "1C"},
    {"1NT doubled, maximum with five clubs: pass", "K2.K32.AKJ32.Q32", {"1N", "X", "P", "P"}, false, "P"},
    {"1NT doubled, minimum without a five-card suit: pass", "KQ32.Q32.K32.KJ2", {"1N", "X", "P", "P"}, false, "P"},
    {"1NT redoubled, minimum with five clubs: pass", "K2.Q32.AKJ32.Q32", {"1N", "X", "XX", "P"}, false, "P"},
    {"partner's rescue in hearts doubled: pass", "KQ32.K2.AJ3.Q432", {"1N", "X", "2C", "P", "2D", "X", "2H", "X"},
     false, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NTOpenerAfterPenaltyDouble, ::testing::ValuesIn(kRows), RowName);

} // namespace
