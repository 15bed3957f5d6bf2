// The fourth call after a forcing response, once the side's second bid was
// 2NT, and the two rules tried after that group for any auction (hands are
// written spades.hearts.clubs.diamonds). The group is called directly with
// the entry values the decider reads, so each row is decided by the rule it
// names whatever the groups before it decide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/bidding/force2_outcome.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

constexpr WideChar kPass = kExpectPass;

struct NotrumpRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    bool TwoOverOne;
    bool Done;
    WideChar Strain;  // kPass for a pass
    WideChar Level;   // Auction.NewLevel, checked for a bid
};

void PrintTo(const NotrumpRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class AfterTwoNotrump : public ::testing::TestWithParam<NotrumpRow> {};

TEST_P(AfterTwoNotrump, DecidesByTheRuleNamed)
{
    const NotrumpRow& row = GetParam();
    const PrefsRestore restore;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.TwoOverOne) MarkSideTwoOverOne();
    MarkSuitsShownBySide();
    SetConvs(row.Convs);
    Force2Frame f;
    LoadForce2Values(f);
    Auction.NewLevel = '1';
    PassChosenF = false;

    EXPECT_EQ(Force2AfterTwoNotrumpGroups(f), Force2End::GoOn);
    ExpectForce2Outcome(f, row.Done, row.Strain, row.Level);
}

const std::vector<std::string> kOneSpadeThenHearts{"1S", "P", "2N", "P", "3H", "P"};
const std::vector<std::string> kOneSpadeThenClubs{"1S", "P", "2N", "P", "3C", "P"};
const std::vector<std::string> kOneSpadeThenThreeNotrump{"1S", "P", "2N", "P", "3N", "P"};
// West opens, partner overcalls 1S, we answer 2NT, partner shows hearts.
const std::vector<std::string> kOvercallThenHearts{"1C", "1S", "P", "2N", "P", "3H", "P"};

const NotrumpRow kAfterTwoNotrumpRows[] = {
    // Partner's slam in his second suit: passed before any raise.
    {"PassAtTheSixLevel", "KJ54.Q32.KQ3.Q32", 1, {"1S", "P", "2N", "P", "6H", "P"}, {}, false, true, kPass, 0},
    // Four spades: partner's major at the cheapest level before anything else.
    {"SupportForPartnersMajor", "KJ54.Q32.KQ3.Q32", 1, kOneSpadeThenHearts, {}, false, true, 's', '1'},
    // Three small spades are no support: hearts, the last suit, instead.
    {"PreferenceForPartnersLastSuit", "954.KQ3.KQ3.KJ32", 1, kOneSpadeThenHearts, {}, false, true, 'h', '1'},
    // Four hearts and a doubleton spade: game in hearts.
    {"GameInPartnersMajorSecondSuit", "K5.KQ32.KJ32.Q32", 1, kOneSpadeThenHearts, {}, false, true, 'h', '4'},
    // Five diamonds after 1C-2NT-3D: the minor game at five.
    {"MinorGameAtFive", "K54.Q32.K5.KQ432", 1, {"1C", "P", "2N", "P", "3D", "P"}, {}, false, true, 'd', '5'},
    // Spades open, the two suits not yet shown stopped: the cheapest
    // notrump; with Jacoby 2NT off the Acol card the minor game instead.
    {"CheapestNotrumpWithUnshownSuitsStopped", "52.KJ3.KJ32.AQ32", 1, kOneSpadeThenClubs, {{"ACOLF", 1}}, false,
     true, 't', '1'},
    {"NoNotrumpWithJacobyOffAcol", "52.KJ3.KJ32.AQ32", 1, kOneSpadeThenClubs, {{"ACOLF", 0}, {"Jacoby2NT", 1}},
     false, true, 'c', '5'},
    // 22 points over partner's 3NT: Gerber, 4C, although the side plays
    // Blackwood.
    {"GerberOverThreeNotrump", "K54.AQ3.KQ3.AKJ2", 1, kOneSpadeThenThreeNotrump, {{"BlackWoodF", 1}, {"GerberF", 0}},
     false, true, 'c', '4'},
    {"PassPartnersThreeNotrump", "K54.Q32.KQ3.QJ32", 1, kOneSpadeThenThreeNotrump, {}, false, true, kPass, 0},
    // Partner overcalled 1S: two spades headed by the ten are enough to go
    // back to them; with the nine, or facing an opening, hearts at game.
    {"SpadesBackFacingOvercaller", "KT.Q43.KJ43.Q432", 4, kOvercallThenHearts, {{"ACOLF", 0}}, false, true, 's',
     '1'},
    {"HeartsGameWithoutTheTen", "K9.Q43.KJ43.Q432", 4, kOvercallThenHearts, {{"ACOLF", 0}}, false, true, 'h', '4'},
    {"HeartsGameFacingAnOpening", "KT.Q43.KJ43.Q432", 1, kOneSpadeThenHearts, {{"ACOLF", 0}}, false, true, 'h',
     '4'},
    // After our strong two and partner's 3H, a short heart holding and a
    // 5-4-2-2 hand: the weak notrump rebid; not with the queen of hearts.
    {"WeakNotrumpAfterStrongTwo", "32.92.KQ432.Q432", 1, {"2S", "P", "3C", "P", "3H", "P"}, {{"TwoStrongBidF", 1}},
     false, true, 't', '1'},
    {"NoWeakNotrumpWithAHeartHonour", "32.Q2.KQ432.Q432", 1, {"2S", "P", "3C", "P", "3H", "P"},
     {{"TwoStrongBidF", 1}}, false, false, 0, 0},
    // Partner's repeated diamonds after our two-over-one: the new major.
    {"NewMajorAfterTwoOverOneDiamonds", "AQ54.K32.KQ32.32", 1, {"1D", "P", "2C", "P", "2D", "P"}, {}, true, true,
     's', '1'},
    {"NoNewMajorWithoutTheTwoOverOne", "AQ54.K32.KQ32.32", 1, {"1D", "P", "2C", "P", "2D", "P"}, {}, false, false,
     0, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, AfterTwoNotrump, ::testing::ValuesIn(kAfterTwoNotrumpRows), RowNameOf<NotrumpRow>);

// The game raise of partner's second suit records it and clears the
// game-force byte; the Gerber ask switches the side's convention first.
TEST(AfterTwoNotrumpMarks, GameRaiseAgreesAndGerberSwitchesTheSide)
{
    {
        SetUpTurn("K5.KQ32.KJ32.Q32", 1, kOneSpadeThenHearts);
        SetSideFlag(true);
        Force2Frame f;
        LoadForce2Values(f);
        Force2AfterTwoNotrumpGroups(f);
        bool flag = true;
        GetSideFlag(flag);
        EXPECT_FALSE(flag);
        EXPECT_EQ(SideAgreedSuit(), 'h');
    }
    {
        const PrefsRestore restore;
        SetUpTurn("K54.AQ3.KQ3.AKJ2", 1, kOneSpadeThenThreeNotrump);
        SetConvs({{"BlackWoodF", 1}, {"GerberF", 0}});
        Force2Frame f;
        LoadForce2Values(f);
        Force2AfterTwoNotrumpGroups(f);
        EXPECT_TRUE(IsConvOn("GerberF"));
        EXPECT_EQ(GerberAsker, BidLetter);
    }
}

} // namespace
