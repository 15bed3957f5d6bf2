// The fourth call after partner's jump shift: partner's notrump rebid of a
// minor opening over our one-level answer (with and without a suit of six),
// the other sequences, and the group's entry. Fixed hands after fixed
// auctions (hands are spades.hearts.clubs.diamonds; North deals, South acts
// unless a row says otherwise); "J" after a bid marks the bidder's jump
// shift. The subgroups are called directly and checked by what they leave:
// Done, the strain, Auction.NewLevel and the marks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

// What a subgroup left.
struct Outcome {
    bool Done;
    WideChar Strain;
    WideChar Level; // Auction.NewLevel, checked when Done and no pass
    bool Pass = false;
};

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    Outcome Expected;
    i32 Dealer = 1;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The seat after the calls is set up as the deal's start and the auction
// leave it, the suits its side has shown marked, the entry values read; the
// call under construction starts at the cheapest level.
void LoadTurn(Force2Frame& f, const Row& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetConvs(row.Convs);
    MarkSuitsShownBySide();
    PassChosenF = false;
    LevelFixedF = false;
    LoadForce2Values(f);
    Auction.NewLevel = '1';
}

std::string Values()
{
    return "HCP " + std::to_string(HCP) + " TotalPts " + std::to_string(TotalPts) + " AdjPts " + std::to_string(AdjPts);
}

void ExpectOutcome(const Force2Frame& f, const Row& row)
{
    EXPECT_EQ(f.Done, row.Expected.Done) << Values();
    EXPECT_EQ(PassChosenF, row.Expected.Pass) << Values();
    if (!row.Expected.Done || row.Expected.Pass) return;
    EXPECT_EQ(f.Strain, row.Expected.Strain) << Values();
    EXPECT_EQ(Auction.NewLevel, row.Expected.Level) << Values();
}

template <class Subgroup> void RunRow(const Row& row, Subgroup subgroup)
{
    // The row's settings hold for the row only.
    const CursorScope keep(Prefs, ConvCards);
    Force2Frame f;
    LoadTurn(f, row);
    subgroup(f);
    ExpectOutcome(f, row);
}

const Outcome kPass{true, 'b', '1', true};

// 1C by partner, our 1H, partner's jump to 2NT.
const std::vector<std::string> kClubsHeartsTwoNotrump{"1C", "P", "1H", "P", "2NJ", "P"};
const std::vector<std::string> kClubsSpadesTwoNotrump{"1C", "P", "1S", "P", "2NJ", "P"};

// ---- Partner's notrump rebid, no suit of six ----

class NotrumpRebidWithoutLongSuitRows : public ::testing::TestWithParam<Row> {};

TEST_P(NotrumpRebidWithoutLongSuitRows, DecideByTheRuleNamed) { RunRow(GetParam(), NotrumpRebidAfterMinorOpening); }

const Row kWithoutLongSuitRows[] = {
    // After our 1S, five hearts and 13 points: hearts at the cheapest level.
    {"HeartsAfterOurSpades", "AKJ32.KQ432.2.32", kClubsSpadesTwoNotrump, {}, {true, 'h', '1'}},
    // Unbid five spades, a club void, 15 HCP: six spades; a small singleton:
    // cheapest.
    {"UnbidFiveCardSuitSlamWithVoid", "AKJ32.KQ32..Q432", kClubsHeartsTwoNotrump, {}, {true, 's', '6'}},
    {"UnbidFiveCardSuitWithSingleton", "AKJ32.KQ32.2.Q43", kClubsHeartsTwoNotrump, {}, {true, 's', '1'}},
    // Five hearts and values: partner's diamonds agreed with four.
    {"FiveHeartsAgreePartnersDiamonds", "32.KQ432.2.K432", {"1D", "P", "1H", "P", "2NJ", "P"}, {}, {true, 'd', '1'}},
    // A balanced minimum, poor hearts, no ace, three suits stopped: notrump.
    {"FiveHeartsNotrumpThreeStoppers", "Q32.98765.Q32.K2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsFourNotrumpWithTwoAces", "A32.KQJ32.A32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FiveHeartsNotrumpBalancedMinimum", "K32.K5432.432.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    // With the Acol card: the new biddable suit, jump-shifted with 16.
    {"FiveHeartsNewSuitAcol", "AKJ4.KQ432.32.Q2", kClubsHeartsTwoNotrump, {{"ACOLF", 1}}, {true, 's', '1'}},
    {"FiveHeartsNewSuitJumpShiftAcol", "AKJ4.KQ432.32.K2", kClubsHeartsTwoNotrump, {{"ACOLF", 1}}, {true, 's', '4'}},
    {"FiveHeartsNotrumpShortInPartnersClubs", "Q432.KJ432.2.Q32", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsNotrumpPoorHearts", "KQ43.T9876.32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsFourNotrumpMajorsStopped", "KQ2.KQJ32.K32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FiveHeartsAgainStrongJumpShift", "A.AKJ32.5432.K32", kClubsHeartsTwoNotrump, {}, {true, 'h', '4'}},
    {"FiveHeartsAgainCheapest", "K2.KQJ32.5432.Q3", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    // Five-five in the majors after our hearts: spades, the level kept.
    {"SpadesAfterOurHearts", "AQ432.K5432.2.32", kClubsHeartsTwoNotrump, {}, {true, 's', '1'}},
    {"SixNotrumpBalanced", "AQ2.KQ32.K32.J32", kClubsHeartsTwoNotrump, {}, {true, 't', '6'}},
    // Over 2NT, the other two suits stopped: notrump by strength.
    {"NotrumpOverTwoNotrumpKept", "KQ2.KJ32.432.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"NotrumpOverTwoNotrumpFourWithoutAce", "KQ2.KQ32.J32.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"NotrumpOverTwoNotrumpSixWithAce", "AQ2.KJ32.432.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '6'}},
    // Both majors, diamonds unstopped: Stayman.
    {"StaymanOverTwoNotrump", "KQ32.KJ32.Q32.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '1'}},
    // Their spades overcalled, two spades here, two aces: diamonds agreed.
    {"DiamondsAgreedInCompetition", "32.AK32.32.AQ432", {"1D", "1S", "1H", "P", "2NJ", "P"}, {}, {true, 'd', '1'}},
    {"ThreeNotrump", "KQ2.KJ32.Q32.432", kClubsHeartsTwoNotrump, {}, {true, 't', '3'}},
    {"FourNotrumpStrongOverTwoNotrump", "KQ2.KQ32.KJ2.432", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FourNotrumpFlatWithoutJacks", "32.KQ2.KQ32.K432", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    // Nine HCP with three small spades after their spade overcall: no 3NT;
    // as a weak hand (8 total points) notrump at the cheapest level.
    {"NoThreeNotrumpWithTheirSuitUnstopped",
     "432.KJ32.Q32.K32",
     {"1C", "1S", "1H", "P", "2NJ", "P"},
     {},
     {true, 't', '1'}},
    {"NotrumpWithTheirSuitStopped", "K32.KJ32.Q32.432", {"1C", "1S", "1H", "P", "2NJ", "P"}, {}, {true, 't', '3'}},
    {"HeartGameAfterOurSpades", "KJ432.QJ432.32.2", kClubsSpadesTwoNotrump, {}, {true, 'h', '4'}},
    {"PassWeakAfterOurNotrump", "Q32.Q32.J32.J432", {"1C", "P", "1N", "P", "2NJ", "P"}, {}, kPass},
    // The weak hands.
    {"WeakFlatNotrump", "Q32.KJ32.J32.432", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"WeakFiveCardSuitPasses", "Q32.QJ432.32.432", kClubsHeartsTwoNotrump, {}, kPass},
    {"WeakBackToPartnersClubs", "2.Q432.QJ432.432", kClubsHeartsTwoNotrump, {}, {true, 'c', '1'}},
    {"WeakUnbidMinorPasses", "2.Q432.J432.Q432", kClubsHeartsTwoNotrump, {}, kPass},
    {"WeakOurHeartsAgain", "432.QJ432.5432.2", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, NotrumpRebidWithoutLongSuitRows, ::testing::ValuesIn(kWithoutLongSuitRows),
                         RowNameOf<Row>);

} // namespace
