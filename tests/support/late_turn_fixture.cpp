#include "tests/support/late_turn_fixture.h"

#include "bidding/common/hand_tests.h"
#include "bidding/slam/entries.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/hands.h"

namespace kestrix::test {

const std::vector<ConvSetting> kLateTurnDefaults = {
    {"T12_14", 0},     {"T15_17", 1},   {"T16_18", 0},      {"NwMinorF", 1}, {"Forcing1NTF", 1},
    {"DruryF", 1},     {"BlackWoodF", 1}, {"GerberF", 1},   {"ACOLF", 0},    {"SplinterF", 1},
    {"HelpSuitGF", 0}, {"LebensohlF", 0}, {"MichaelsCueBF", 0},
};

i32 SetUpLateTurn(const LateTurn& turn)
{
    ResetDoubleState();
    SetConvs(kLateTurnDefaults);
    SetConvs(turn.Convs);
    const i32 seat = SeatAfter(1, turn.Calls.size());
    FreshDeal(1);
    SetDealtHandSHCD(seat, turn.Hand);
    BuildPointTable();
    ScriptLongAuction(turn.Calls);
    ActAs(seat);
    if (turn.Agreed != 'b') SetSideAgreedSuit(turn.Agreed);
    PassChosenF = false;
    LoadBidderPoints();
    if (turn.AdjustedPoints >= 0) AdjPts = turn.AdjustedPoints;
    return seat;
}

void LoadLateFrame(late_rounds::LateAuctionFrame& f)
{
    // The decider loads the hand's points again; a turn's own adjusted
    // points stay.
    const i32 adjusted = AdjPts;
    late_rounds::LoadLateAuctionFrame(f);
    AdjPts = adjusted;
}

} // namespace kestrix::test
