// The closing choice of the rebid after opener's new suit: one chain from
// notrump that passes at once or leaves a strain and a level for the
// decider to enter. Each row sets up responder's fourth call (hands are
// written spades.hearts.clubs.diamonds; North deals) as the fourth call's
// entry leaves it and runs the chain on the decider's entry values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;       // the caller's agreed strain, stored as the side's
    const char* Expected;  // "P" a pass made at once, else the level and strain left ("3t")
    WideChar OppLastSuit = ' ';
    std::uint8_t SideFlag = 0;
    bool JumpBid = false;     // the side's jump-bid mark
    bool TwoOverOne = false;  // the side's two-over-one mark
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewBdClosing : public ::testing::TestWithParam<Row> {
protected:
    PrefsRestore restore_;
};

// What the chain left: "P" for its pass (and no other call), else the
// level and strain of the call to enter, with nothing entered yet.
std::string Outcome(const NewBdFrame& f, i32 before)
{
    const i32 made = RecordedCallCount() - before;
    if (f.CallMade) return made == 1 && LastCallText() == "P" ? "P" : "a call other than one pass";
    if (made != 0) return "a call made without the pass mark";
    return std::string{static_cast<char>(Auction.NewLevel), static_cast<char>(f.Strain)};
}

TEST_P(NewBdClosing, LeavesTheRowsChoice)
{
    const Row& row = GetParam();
    const i32 seat = SetUpTurn(row.Hand, 1, row.Calls);
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"ACOLF", 0}, {"SplinterF", 0}, {"Forcing1NTF", 0}});
    Prefs.Advanced = 1;
    SetConvs(row.Convs);
    ActAs(seat);
    MarkSuitsShownBySide();
    SetSideAgreedSuit(row.Agreed);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (row.JumpBid) MarkSideJumpBid();
    if (row.TwoOverOne) MarkSideTwoOverOne();
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = '1';
    NewBdFrame f;
    f.Agreed = row.Agreed;
    f.OppLastSuit = row.OppLastSuit;
    f.SideFlag = row.SideFlag;
    LoadNewBdValues(f);
    f.Strain = 't';
    const i32 before = RecordedCallCount();
    NewBdClosingChoice(f);
    EXPECT_EQ(Outcome(f, before), row.Expected)
        << "HCP " << HCP << " TotalPts " << TotalPts << " AdjPts " << AdjPts;
}

// South's two-over-one in diamonds raised by North after a spade opening,
// and in clubs after a diamond opening.
const std::vector<std::string> kDiamondsRaised = {"1S", "P", "2D", "P", "3D", "P"};
const std::vector<std::string> kClubsRaised = {"1D", "P", "2C", "P", "3C", "P"};
const std::vector<std::string> kOneNotrumpRebid = {"1C", "P", "1H", "P", "1N", "P"};
const std::vector<std::string> kHeartsJumpRaise = {"1C", "P", "1H", "P", "3H", "P"};
const std::vector<std::string> kClubsJumpRebid = {"1C", "P", "1H", "P", "3C", "P"};
// West's spades over North's diamonds, South's raise, North's hearts.
const std::vector<std::string> kHeartsOverTheirSpades = {"1D", "1S", "2D", "P", "2H", "P"};

const Row kRows[] = {
    // An agreed minor of the last call.
    {"ControlCueInAgreedMinor", "2.A32.K32.AKJ432", kDiamondsRaised, 'd', "1h", ' ', 0, false, true,
     {{"Forcing1NTF", 1}}},
    {"StopperShownInForcingMinor", "K2.KJ2.Q32.AQ432", kDiamondsRaised, 'd', "1h", ' ', 1, false, true},
    {"GameInAgreedMinor", "K2.KJ2.Q32.AQ432", kDiamondsRaised, 'd', "5d", ' ', 0, false, true},
    {"AgreedMinorWithVoid", "432.K32..KT95432", kDiamondsRaised, 'd', "1d"},
    {"GerberWithStrongMinorOpening", "A2.AKQ32.A2.K432", kOneNotrumpRebid, 'b', "4c"},
    {"NotrumpJumpWithFirmStopper", "AQ2.32.K432.Q432", {"1C", "1S", "2D", "P", "2H", "P"}, 'c', "3t", 's'},
    // An agreed major, and the opponents' suit.
    {"PassJumpRaiseWithWeakHand", "432.Q432.432.432", kHeartsJumpRaise, 'h', "P", ' ', 0, true},
    {"GameAfterJumpRaise", "K32.Q432.Q32.K32", kHeartsJumpRaise, 'h', "4h", ' ', 0, true},
    {"AgreedJumpOverTheirSuit", "AKJ32.K32.32.AQ2", {"1C", "1D", "2D", "P", "2H", "P"}, 's', "3s", 'd'},
    {"PassAgreedWithTheirSuitOpen", "432.KJ32.KQ2.432", {"1C", "1S", "2H", "P", "3H", "P"}, 'h', "P", 's'},
    {"AgreedGameWithTheirSuitOpen", "432.KJ32.KQ2.432", {"1C", "1S", "2H", "P", "3H", "P"}, 'h', "4h", 's', 1},
    // Strong hands facing notrump, long suits.
    {"GerberWithBalancedStrength", "AQ2.AKJ2.K2.KJ32", kOneNotrumpRebid, 'b', "4c"},
    {"LongMajorJumpOverMinorOpening", "K32.AKJ32.2.AQ32", {"1C", "P", "1H", "P", "1S", "P"}, 'b', "3h"},
    {"NotrumpWithWeakLongMinor", "AK.AKQ2.K2.J5432", kOneNotrumpRebid, 'b', "3t"},
    {"LongMinorJumpWithGoodSuit", "AK.AKQ2.32.KJ432", kOneNotrumpRebid, 'b', "3d"},
    // Over their suit after the side repeated its first suit.
    {"NotrumpWithBothStopped", "K32.32.Q432.KJ32", kHeartsOverTheirSpades, 'd', "3t", 's'},
    {"AgreedMinorWhenTooWeak", "K32.32.5432.Q432", kHeartsOverTheirSpades, 'd', "1d", 's'},
    // Voids, new suits, preferences and passes.
    {"PassWithVoid", "AKJ32.K432.Q432.", {"1C", "P", "1S", "P", "2D", "P"}, 'b', "P"},
    {"UnbidSuitAfterJump", "AKJ32.KQ32.2.432", kClubsJumpRebid, 'b', "1s", ' ', 0, true},
    {"PassWeakRepeatedMinor", "432.K2.32.KJ5432", {"1H", "P", "2D", "P", "3D", "P"}, 'd', "P"},
    {"NotrumpWithMajorsStopped", "K32.A32.KQ432.32", kClubsRaised, 'c', "1t", ' ', 0, false, true},
    {"HeartsWithHeartsStopped", "432.A32.KQ432.K2", kClubsRaised, 'c', "1h", ' ', 0, false, true},
    {"AgreedMinorWithHeartsOpen", "K32.432.KQ432.A2", kClubsRaised, 'c', "1c", ' ', 0, false, true},
    {"NotrumpWithOtherSuitsStopped", "K32.KJ32.32.Q432", kClubsJumpRebid, 'b', "1t"},
    {"PassWeakOverMinorRebid", "K32.Q432.32.5432", kClubsJumpRebid, 'b', "P"},
    {"NotrumpOtherwise", "KJ432.K32.32.Q43", {"1C", "P", "1S", "P", "2D", "P"}, 'b', "1t"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdClosing, ::testing::ValuesIn(kRows), RowNameOf<Row>);

} // namespace
