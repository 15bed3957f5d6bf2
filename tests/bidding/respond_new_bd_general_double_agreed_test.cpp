// Stage 1's last rules of the rebid after opener's new suit: passes by the
// partnership totals, penalty doubles of the opponents' game, competition
// over their takeout double, partner's cue bid with a minor agreed and the
// inverted minor raise. Each row sets up responder's fourth call (hands
// spades.hearts.clubs.diamonds) and runs these rules on the decider's entry
// values with the agreed strain the caller holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_record.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

struct RuleRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar Agreed;       // the caller's agreed strain, also the side's mark
    WideChar OppLastSuit;  // the caller's value
    char SlamStage;
    bool Done;             // what the rules leave
    bool CallMade;
    WideChar Strain;
    WideChar Level;        // the level starts at '2': a row that names none leaves it
    bool PassChosen = false;
    bool LevelFixed = false;
    std::string LastCall = "P";  // the newest call of the auction afterwards
    std::vector<std::pair<i32, std::string>> Others = {};  // the other hands dealt
    bool InvertedMinors = false;
};

void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewBdGeneralDoubleAgreed : public ::testing::TestWithParam<RuleRow> {};

TEST_P(NewBdGeneralDoubleAgreed, DecideTheirCall)
{
    const RuleRow& row = GetParam();
    PrefsRestore keep;
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    SetConvs({{"VelInvMinorR", row.InvertedMinors ? 1 : 0}});
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (!row.Others.empty()) {
        // The other hands change the deal's point table, as the deal's start
        // builds it from all four hands.
        for (const auto& [other, hand] : row.Others) SetDealtHandSHCD(other, hand);
        BuildPointTable();
        ActAs(seat);
        LoadBidderValues();
    }
    SetSideAgreedSuit(row.Agreed);
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = '2';
    NewBdFrame f;
    f.Agreed = row.Agreed;
    f.OppLastSuit = row.OppLastSuit;
    f.SlamStage = row.SlamStage;
    LoadNewBdValues(f);
    NewBdGeneralDoubleAgreedRules(f);
    EXPECT_EQ(f.Done, row.Done);
    EXPECT_EQ(f.CallMade, row.CallMade);
    EXPECT_EQ(LastCallText(), row.LastCall);
    if (row.CallMade) return;
    EXPECT_EQ(f.Strain, row.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Level);
    EXPECT_EQ(PassChosenF, row.PassChosen);
    EXPECT_EQ(LevelFixedF, row.LevelFixed);
}

const std::vector<std::string> kRaisedHearts = {"1C", "P", "1H", "P", "2H", "P"};
// North opens 1S, East overcalls 2H, West jumps to the heart game.
const std::vector<std::string> kTheirGame = {"1S", "2H", "2S", "4H", "P", "P"};
// West doubles South's 1H for take-out.
const std::vector<std::string> kTakeoutClubs = {"1D", "P", "1H", "X", "2C", "P"};
const std::vector<std::string> kTakeoutHearts = {"1D", "P", "1H", "X", "2H", "P"};
// North cue-bids East's hearts after South's diamond raise.
const std::vector<std::string> kPartnersCue = {"1D", "1H", "2D", "P", "2H", "P"};

const RuleRow kRows[] = {
    // At the start of a slam sequence the side passes when neither
    // partnership holds 32 points, whatever this seat holds; with North's
    // hand the side holds them and nothing is decided.
    {"SlamStartPassesBelowThirtyTwo", "32.KJ43.Q432.432", kNorth, kRaisedHearts, 'h', ' ', '0', true, false, 'b', '2',
     true},
    {"SlamStartGoesOnWithThirtyTwo", "32.KJ43.Q432.432", kNorth, kRaisedHearts, 'h', ' ', '0', false, false, 'b', '2',
     false, false, "P", {{kNorth, "AKQ.AQ52.AKJ.KQ5"}}},
    {"NoSlamStageNoPass", "32.KJ43.Q432.432", kNorth, kRaisedHearts, 'h', ' ', ' ', false, false, 'b', '2'},
    // Partner opened, they overcalled and bid game: not vulnerable, eight
    // points and their suit stopped, the seat doubles and the decider ends.
    {"DoubleTheirGame", "K432.AQ3.J32.432", kNorth, kTheirGame, 's', 'h', ' ', true, true, 'b', '2', false, false,
     "X"},
    // Partner has already doubled their game: no second double, and the
    // double is no cue bid for the agreed spades to answer; stage 1 leaves
    // the call to the later stages.
    {"PartnersDoubleOfTheirGameStands", "K432.AQ3.J32.432", kNorth, {"1S", "2H", "2S", "4H", "X", "P"}, 's', 'h', ' ',
     false, false, 'b', '2'},
    // Partner's own cue bid of their suit stands: with spades agreed the
    // spades at the level fixed.
    {"PartnersCueBidStandsAgreedSuit", "K432.32.J432.432", kNorth, {"1S", "2H", "2S", "P", "3H", "P"}, 's', 'h', ' ',
     true, false, 's', '2', false, true},
    // Over their takeout double: the agreed suit at the cheapest level with
    // a weak hand; a weak raise already given passes.
    {"TakeoutWeakBackToAgreed", "32.Q432.32.KJ432", kNorth, kTakeoutClubs, 'd', ' ', ' ', true, false, 'd', '1', false,
     true},
    {"TakeoutWeakRaisePasses", "432.Q432.432.J32", kNorth, kTakeoutHearts, 'h', ' ', ' ', true, false, 'b', '2', true},
    // Partner's cue bid of their suit with diamonds agreed: notrump with
    // their suit stopped, else back to the diamonds.
    {"CueWithMinorAgreedNotrump", "432.A32.432.KJ32", kNorth, kPartnersCue, 'd', 'h', ' ', true, false, 't', '1', false,
     true},
    {"CueWithMinorAgreedBackToMinor", "A432.432.432.KJ3", kNorth, kPartnersCue, 'd', 'h', ' ', true, false, 'd', '1',
     false, true},
    // After the inverted raise of diamonds, four of partner's hearts: hearts.
    {"InvertedMinorFourHearts", "32.KQ43.32.KJ432", kNorth, {"1D", "P", "2D", "P", "2H", "P"}, 'd', ' ', ' ', true,
     false, 'h', '1', false, true, "P", {}, true},
    // Partner's diamonds agreed and rebid, two of them held: the strain
    // stays what it was.
    {"InvertedMinorKeepsTheStrain", "AK3.K32.QJ432.32", kNorth, {"1C", "P", "2C", "P", "2D", "P"}, 'd', ' ', ' ', true,
     false, 'b', '1', false, true, "P", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdGeneralDoubleAgreed, ::testing::ValuesIn(kRows), RowNameOf<RuleRow>);

} // namespace

namespace {

TEST(NewBdDeciderDouble, TheDoubleOfTheirGameIsTheSeatsOnlyCall)
{
    PrefsRestore keep;
    SetUpTurn("K432.AQ3.J32.432", kNorth, kTheirGame);
    PassChosenF = false;
    LevelFixedF = false;
    const i32 before = RecordedCallCount();
    RespondNewBdDecider(false, 0, 'h', 's', ' ', 'b');
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_EQ(Auction.Contract.By, 'D');
}

} // namespace
