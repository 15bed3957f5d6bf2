// The responder's second call after the Jacoby 2NT raise of partner's
// major: the ace ask, the control cue bid and the sign-off after partner's
// rebid of the suit, and the rules after partner's new suit (hands are
// written spades.hearts.clubs.diamonds; North deals and opens, South acts).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SlamRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    char Kind;         // 'B' a bid, 'P' the pass, '-' no decision
    WideChar Strain;   // for a bid
    WideChar Level;    // Auction.NewLevel for a bid
    WideChar Agreed = 's';  // the side's agreed strain as the earlier rounds left it
};

void PrintTo(const SlamRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class MajorRaiseSlam : public ::testing::TestWithParam<SlamRow> {};

TEST_P(MajorRaiseSlam, DecidesByTheRuleNamed)
{
    const SlamRow& row = GetParam();
    SetUpTurn(row.Hand, 1, row.Calls);
    SetSideAgreedSuit(row.Agreed);
    Auction.NewLevel = '9';
    bool done = true, passWanted = true;
    WideChar strain = 'x';
    MajorRaiseSlamDecider(done, passWanted, strain);
    const char kind = passWanted ? 'P' : done ? 'B' : '-';
    EXPECT_EQ(kind, row.Kind);
    if (row.Kind == 'B') {
        EXPECT_EQ(strain, row.Strain);
        EXPECT_EQ(Auction.NewLevel, row.Level);
    }
}

const std::vector<std::string> kSpadesRebid = {"1S", "P", "2NJ", "P", "3S", "P"};
const std::vector<std::string> kSpadesGame = {"1S", "P", "2NJ", "P", "4S", "P"};
const std::vector<std::string> kNewClubs = {"1S", "P", "2NJ", "P", "3C", "P"};

const SlamRow kRows[] = {
    {"SixteenAsksForAces", "KQ32.A2.KQ32.A32", kSpadesRebid, 'B', 't', '4'},
    {"AnAceAndTheTrumpKingCueBid", "KQ32.A2.Q432.432", kSpadesRebid, 'B', 'h', '1'},
    {"NoAceNoTrumpKingSignsOff", "QJ32.KQ2.KJ2.J32", kSpadesRebid, 'B', 's', '1'},
    {"NothingAgreedPasses", "KQ32.A2.KQ32.A32", kSpadesRebid, 'P', 'b', 0, 'b'},
    {"GameWithoutSlamValuesPasses", "QJ32.KQ2.KJ2.J32", kSpadesGame, 'P', 'b', 0},
    // Partner's new suit: a small card there and two aces cue-bid the
    // cheapest ace (diamonds over 3C); club honours sign off in game.
    {"SmallClubsAndTwoAcesCueBid", "KQ32.A32.32.A432", kNewClubs, 'B', 'd', '1'},
    {"ClubHonoursWithoutValuesSignOffAtFour", "KQ32.Q32.KJ2.Q32", kNewClubs, 'B', 's', '4'},
};

INSTANTIATE_TEST_SUITE_P(Rows, MajorRaiseSlam, ::testing::ValuesIn(kRows), RowNameOf<SlamRow>);

} // namespace
