// The defender's lead on with a plan kept from an earlier trick, in four
// hearts by South (North the dummy): West won the ace of diamonds at trick
// one and leads, its own plan naming a suit, through the lead dispatcher.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const NTDefencePos kAfterDiamondAce{{"K83.JT6.AK3.KQ5", "AQJT976.4.82.T9", "42.AKQ875.QT9.J", "5.932.J7654.876"},
                                    "...A432",
                                    {{kWest, "DA"}, {kNorth, "D2"}, {kEast, "D3"}, {kSouth, "D4"}},
                                    kWest,
                                    2,
                                    "4h"};

} // namespace

// West's own marked plan in clubs, five of them to the jack: the lowest club.
TEST(DefenderLeadPlannedSuit, LowestCardOfTheMarkedPlanSuit)
{
    EXPECT_EQ(DefenderLeadOf(kAfterDiamondAce, "5.932.J7654.A876", {0, ""},
                             [] {
                                 LeadPlan.DefSuit = kClubs;
                                 LeadPlan.DefSeat = kWest;
                                 LeadPlan.DefMark = true;
                             }),
              "C4");
}
