// The fourth call of a passed hand after partner opened in third or fourth
// seat, from fixed hands after fixed auctions (hands are written
// spades.hearts.clubs.diamonds; West deals, North, East and West have
// passed, South opened and North acts). The decider is called directly: it
// chooses, its caller calls, unless it hands the turn on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct PassedHandRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    // "P" the pass wished; "H" and the call made when the turn was handed
    // on; else the level and strain chosen ("4h"; the call under
    // construction starts at the cheapest level, '1').
    const char* Expected;
    WideChar Agreed = 'b';       // the side's agreed strain before the turn
    WideChar AgreedAfter = 0;    // the side's agreed strain after it, 0 unchecked
};

void PrintTo(const PassedHandRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class PassedHandRebid : public ::testing::TestWithParam<PassedHandRow> {};

TEST_P(PassedHandRebid, DecidesByTheRuleNamed)
{
    const PassedHandRow& row = GetParam();
    SetConvs({{"ACOLF", 0}, {"VelInvMinorR", 1}, {"Advanced", 1}});
    const i32 seat = SetUpTurn(row.Hand, kWest, row.Calls);
    ASSERT_EQ(seat, kNorth);
    // Partner is the seat recorded as having entered the auction, as both
    // callers of the decider require.
    Intervener = PartnerLetter();
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    Auction.NewLevel = '1';
    const i32 before = RecordedCallCount();
    bool done = false, passWanted = false, handedOn = true;
    WideChar strain = 'b';
    PassedHandRebidDecider(done, passWanted, handedOn, strain);
    std::string outcome;
    if (passWanted)
        outcome = "P";
    else if (handedOn)
        outcome = "H" + (RecordedCallCount() == before ? std::string() : LastCallText());
    else
        outcome = std::string{Auction.NewLevel, strain};
    EXPECT_EQ(outcome, row.Expected) << "HCP " << HCP << ", total " << TotalPts << ", adjusted " << AdjPts;
    if (!handedOn) {
        EXPECT_EQ(RecordedCallCount(), before);  // the call is the caller's
    }
    if (row.AgreedAfter != 0) {
        EXPECT_EQ(SideAgreedSuit(), row.AgreedAfter);
    }
}

const std::vector<std::string> kRaiseThenClubs = {"P", "P", "P", "1H", "P", "2H", "P", "3C", "P"};
const std::vector<std::string> kNotrumpJumpShift = {"P", "P", "P", "1H", "P", "1S", "P", "2NJ", "P"};
const std::vector<std::string> kClubsDiamondsHearts = {"P", "P", "P", "1C", "P", "1D", "P", "1H", "P"};
const std::vector<std::string> kHeartsSpadesClubs = {"P", "P", "P", "1H", "P", "1S", "P", "2C", "P"};
const std::vector<std::string> kClubsSpadesDiamonds = {"P", "P", "P", "1C", "P", "1S", "P", "2D", "P"};
const std::vector<std::string> kClubsNotrumpDiamonds = {"P", "P", "P", "1C", "P", "1N", "P", "2D", "P"};
const std::vector<std::string> kHeartsSpadesHearts = {"P", "P", "P", "1H", "P", "1S", "P", "2H", "P"};
const std::vector<std::string> kHeartsSpadesThreeNotrump = {"P", "P", "P", "1H", "P", "1S", "P", "3N", "P"};
const std::vector<std::string> kClubsSpadesJumpShift = {"P", "P", "P", "1C", "P", "1S", "P", "2NJ", "P"};

const PassedHandRow kRows[] = {
    {"GameInTheFirstSuitWithFourTrumps", "K32.Q432.K32.K32", kRaiseThenClubs, "4h", 'h'},
    {"ThreeNotrumpOverTheNotrumpJumpShift", "K432.32.KQ432.32", kNotrumpJumpShift, "1t"},
    {"HeartsRaisedWithFour", "32.J432.32.Q5432", kClubsDiamondsHearts, "1h", 'b', 'h'},
    {"HeartGameWithFourAndNinePoints", "32.KJ32.32.Q5432", kClubsDiamondsHearts, "4h", 'b', 'h'},
    {"SixSpadesAgainWithAJump", "KQJ432.2.432.432", kHeartsSpadesClubs, "3s"},
    {"NotrumpJumpShiftWithTwelve", "KQ3.K32.Q32.KJ32", kClubsDiamondsHearts, "2t"},
    {"FiveSpadesAgainShortInPartnersSuits", "KJ432.Q5432.2.32", kClubsSpadesDiamonds, "1s"},
    {"HigherOfEqualSuitsAfterNotrump", "Q5432.K5432.2.32", kClubsNotrumpDiamonds, "1s"},
    {"AgreedHeartsAgainAtTheCheapestLevel", "K32.Q32.5432.432", kRaiseThenClubs, "1h", 'h'},
    // Handed on to the rebid after opener's new suit, whose first stage
    // raises partner's diamonds with five of them.
    {"ForcingSequenceHandedOn", "KJ432.2.32.Q5432", kClubsSpadesDiamonds, "H3D"},
    // Six spades and little else leave partner's 3NT, not the long suit.
    {"SixCardsPassThreeNotrump", "KJ5432.2.432.432", kHeartsSpadesThreeNotrump, "P"},
    {"ThreeNotrumpOverTheJumpShiftAfterClubs", "KQ432.K32.32.Q32", kClubsSpadesJumpShift, "1t"},
    {"NothingElsePasses", "KJ432.2.5432.432", kHeartsSpadesHearts, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PassedHandRebid, ::testing::ValuesIn(kRows), RowNameOf<PassedHandRow>);

} // namespace
