// Responder's third call after new minor forcing, through its entry: the
// row gives South's hand (spades.hearts.clubs.diamonds), the auction from
// North's deal, and the strain and level the routine chooses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/alert_flags.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/late_turn_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct NewMinorRow {
    const char* Name;
    LateTurn Turn;
    WideChar Strain;  // 'b': none chosen
    WideChar Level;   // the level written; the contract's level when none is
    bool PassChosen = false;
};

void PrintTo(const NewMinorRow& row, std::ostream* os) { *os << row.Name << " [" << row.Turn.Hand << "]"; }

const auto RowName = RowNameOf<NewMinorRow>;

// 1C 1S 1NT 2D: partner shows three hearts, two notrump, or raises spades.
const std::vector<std::string> kHeartsAnswer = {"1C", "P", "1S", "P", "1N", "P", "2D", "P", "2H", "P"};
const std::vector<std::string> kNotrumpAnswer = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2N", "P"};
const std::vector<std::string> kHeartRaise = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2H", "P"};
const std::vector<std::string> kSpadesOverHearts = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2S", "P"};

class NewMinor : public ::testing::TestWithParam<NewMinorRow> {};

TEST_P(NewMinor, ChoosesTheStrainItsRowSays)
{
    const NewMinorRow& row = GetParam();
    PrefsRestore restore;
    ASSERT_EQ(SetUpLateTurn(row.Turn), 3);
    ASSERT_EQ(SideRound(), 5);
    WideChar strain = 'b';
    NewMinorRebid(strain);
    EXPECT_EQ(static_cast<char>(strain), static_cast<char>(row.Strain));
    EXPECT_EQ(static_cast<char>(Auction.NewLevel), static_cast<char>(row.Level));
    EXPECT_EQ(PassChosenF, row.PassChosen);
}

const NewMinorRow kRows[] = {
    {"five spades and four hearts show the hearts", {"KQ754.AJ83.2.Q32", kHeartsAnswer}, 'h', '2'},
    {"a balanced invitation with the unbid suit stopped jumps in notrump", {"KQ75.Q83.K2.KJ32", kHeartsAnswer}, 't', '3'},
    {"six spades headed by the queen second are rebid", {"AQ8754.83.K2.J32", kHeartsAnswer}, 's', '2'},
    {"a weak hand passes partner's 2NT", {"Q32.KJ754.32.Q32", kNotrumpAnswer}, 'b', '2', true},
    {"twenty-two balanced with every suit stopped bids six notrump", {"AK3.KQ54.AQ3.KJ2", kNotrumpAnswer}, 't', '6'},
    {"a splinter above the agreed major is a single jump", {"7.AKQJ5.A432.K32", kHeartRaise, {}, 'h', 19}, 's', '3'},
    {"a splinter below the agreed major is a double jump", {"K32.AKQJ5.A432.7", kHeartRaise, {}, 'h', 19}, 'd', '4'},
    {"with a void and a long suit partner's spades go back to our hearts", {"32.AKQJ765.KQ32.", kSpadesOverHearts}, 'h', '2'},
    {"without a void partner's spades meet notrump", {"32.AKJ765.KQ32.2", kSpadesOverHearts}, 't', '2'},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewMinor, ::testing::ValuesIn(kRows), RowName);

// Partner's 2NT clears the agreed suit whatever the answer is.
TEST(NewMinorRebid, PartnersTwoNotrumpClearsTheAgreedSuit)
{
    PrefsRestore restore;
    SetUpLateTurn({"Q32.KJ754.32.Q32", kNotrumpAnswer, {}, 'h'});
    WideChar strain = 'b';
    NewMinorRebid(strain);
    EXPECT_EQ(static_cast<char>(strain), 't');
    EXPECT_EQ(static_cast<char>(SideAgreedSuit()), 'b');
}

// The splinter is recorded with its bidder and strain, and alerted.
TEST(NewMinorRebid, SplinterIsRecorded)
{
    PrefsRestore restore;
    SetUpLateTurn({"7.AKQJ5.A432.K32", kHeartRaise, {{"ASplintB", 1}}, 'h', 19});
    SplinterAlert = false;
    WideChar strain = 'b';
    NewMinorRebid(strain);
    EXPECT_EQ(static_cast<char>(SplinterBid.Bidder), 'S');
    EXPECT_EQ(static_cast<char>(SplinterBid.Strain), 's');
    EXPECT_TRUE(SplinterAlert);
}

} // namespace
