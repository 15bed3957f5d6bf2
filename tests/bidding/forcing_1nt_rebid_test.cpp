// Responder's third call after a forcing 1NT, through its entry: the row
// gives South's hand (spades.hearts.clubs.diamonds), the auction from
// North's deal, and the choice: a strain and level, or a pass asked for.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/late_turn_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ForcingRow {
    const char* Name;
    LateTurn Turn;
    WideChar Strain;  // 'b' when a pass is asked for
    WideChar Level;   // the level written; the contract's level when none is
    bool Decided;
    bool PassWanted;
};

void PrintTo(const ForcingRow& row, std::ostream* os) { *os << row.Name << " [" << row.Turn.Hand << "]"; }

const auto RowName = RowNameOf<ForcingRow>;

// 1S 1NT 2H 2S, partner's 2NT; the same with partner's 3S.
const std::vector<std::string> kTwoNotrump = {"1S", "P", "1N", "P", "2H", "P", "2S", "P", "2N", "P"};
const std::vector<std::string> kThreeSpades = {"1S", "P", "1N", "P", "2H", "P", "2N", "P", "3S", "P"};
// 1S 1NT, partner's jump shift in clubs, our 3NT, partner's 4C.
const std::vector<std::string> kJumpShiftClubs = {"1S", "P", "1N", "P", "3CJ", "P", "3N", "P", "4C", "P"};

class ForcingNotrump : public ::testing::TestWithParam<ForcingRow> {};

TEST_P(ForcingNotrump, ChoosesWhatItsRowSays)
{
    const ForcingRow& row = GetParam();
    PrefsRestore restore;
    ASSERT_EQ(SetUpLateTurn(row.Turn), 3);
    ASSERT_EQ(SideRound(), 5);
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    Forcing1NTRebid(decided, passWanted, strain);
    EXPECT_EQ(static_cast<char>(strain), static_cast<char>(row.Strain));
    EXPECT_EQ(static_cast<char>(Auction.NewLevel), static_cast<char>(row.Level));
    EXPECT_EQ(decided, row.Decided);
    EXPECT_EQ(passWanted, row.PassWanted);
}

const ForcingRow kRows[] = {
    {"playable values bid notrump over 2NT", {"Q3.K54.Q8762.KJ3", kTwoNotrump}, 't', '1', true, false},
    {"ten points in a 4-3-3-3 hand are playable", {"Q32.K54.Q876.KJ3", kTwoNotrump}, 't', '1', true, false},
    {"ten points in a 5-3-3-2 hand are not", {"Q3.K54.98762.KJ3", kTwoNotrump}, 'b', '2', false, true},
    {"a weak hand asks for the pass", {"32.Q54.Q8762.J32", kTwoNotrump}, 'b', '2', false, true},
    {"twelve with a spade doubleton raise partner's spades", {"J5.KJ5.Q8763.K32", kThreeSpades, {}, 'b', 12}, 's', '1',
     true, false},
    {"four hearts and a spade singleton go back to hearts", {"5.KJ54.Q8762.K32", kThreeSpades, {}, 'b', 10}, 'h', '3',
     true, false},
    {"ten adjusted with a singleton spade and three hearts pass", {"5.KJ5.Q87632.K32", kThreeSpades, {}, 'b', 10}, 'b', '3',
     true, true},
    {"two spades and eleven settle in spades", {"J5.KJ5.Q8763.K32", kThreeSpades, {}, 'b', 11}, 's', '3', true, false},
    {"longer clubs than spades after the jump shift: clubs", {"Q3.K54.QJ762.K32", kJumpShiftClubs}, 'c', '4', true, false},
    {"longer spades: back to spades", {"Q432.K54.QJ7.K32", kJumpShiftClubs}, 's', '4', true, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, ForcingNotrump, ::testing::ValuesIn(kRows), RowName);

// After the jump shift the first-bid spades are recorded as agreed even
// when the clubs are chosen.
TEST(Forcing1NTRebid, JumpShiftPreferenceAgreesTheFirstSuit)
{
    PrefsRestore restore;
    SetUpLateTurn({"Q3.K54.QJ762.K32", kJumpShiftClubs});
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    Forcing1NTRebid(decided, passWanted, strain);
    EXPECT_EQ(static_cast<char>(strain), 'c');
    EXPECT_EQ(static_cast<char>(SideAgreedSuit()), 's');
}

} // namespace
