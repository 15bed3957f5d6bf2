// The defender's lead on with a plan kept from an earlier trick, in four
// hearts by South (North the dummy): West won the ace of diamonds at trick
// one and leads, its own plan naming a suit, through the lead dispatcher.
#include <gtest/gtest.h>

#include "core/sides.h"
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

namespace {

// West's own plan in clubs, unmarked.
void WestPlansClubs()
{
    LeadPlan.DefSuit = kClubs;
    LeadPlan.DefSeat = kWest;
}

} // namespace

// West's K-led spades agreed with partner, East's jack under it and the
// dummy out of them; no master elsewhere and K-x-x of clubs over the
// dummy's queen: the spades go on.
TEST(DefenderLeadPlannedSuit, AgreedSuitKeptAfterPartnersJack)
{
    const NTDefencePos p{{".KJ654.Q832.KQ5", "76.T.T964.96432", "T985.AQ87.AJ.AT", "AQ4.932.K75.J87"},
                         "KJ32...",
                         {{kWest, "SK"}, {kNorth, "S2"}, {kEast, "SJ"}, {kSouth, "S3"}},
                         kWest,
                         2,
                         "4h"};
    const WideChar kept = AgreedStrainEW;
    EXPECT_EQ(DefenderLeadOf(p, "AKQ4.932.K75.J87", {0, ""}, [] { AgreedStrainEW = 's'; }), "S4");
    AgreedStrainEW = kept;
}

// Against South's notrump opening, West's spade lead and its diamond
// switch planned, partner's plan in clubs, the dummy's K-J of diamonds:
// the top of West's clubs.
TEST(DefenderLeadPlannedSuit, PartnersPlanSuitAgainstNotrumpOpener)
{
    const NTDefencePos p{{"KQ9.J65.QJ.KJ5", "8.742.976532.9", "JT.AKQT8.AT.QT", "765.93.K84.876"},
                         "A432...A432",
                         {{kWest, "DA"}, {kNorth, "D4"}, {kEast, "D3"}, {kSouth, "D2"}},
                         kWest,
                         3,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "A765.93.K84.A876", {kWest, "SA"},
                             [] {
                                 Auction.FirstBidNS = TCallRec{'1', 't', 'S'};
                                 PlanSuits[1] = kDiamonds;
                                 LeadPlan.DefSuit = kClubs;
                                 LeadPlan.DefSeat = kEast;
                             }),
              "CK");
}

// Trick 2 with West's own plan: the dummy's five spades to the K-Q-10
// against West's A-x: the spade ace through them.
TEST(DefenderLeadPlannedSuit, TopThroughDummysLongSuit)
{
    const NTDefencePos p{{"KQT97.J6.K3.KQ5", "86532.54.T982.6", "J.AKQT87.AQ.JT9", "A4.932.J7654.87"},
                         "...A432",
                         {{kWest, "DA"}, {kNorth, "D2"}, {kEast, "D3"}, {kSouth, "D4"}},
                         kWest,
                         2,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "A4.932.J7654.A87", {0, ""}, WestPlansClubs), "SA");
}

// Trick 4, partner out of West's opening diamonds: a low diamond to ruff.
TEST(DefenderLeadPlannedSuit, RuffForPartnerInOpeningSuit)
{
    const NTDefencePos p{{"KQT9.J6.KQJ.9", "87643.8754.9.", "AJ.AKQT.T.QJT", "5.932.7654.87"},
                         "2..A832.AK65432",
                         {{kWest, "CA"}, {kNorth, "C2"}, {kEast, "C3"}, {kSouth, "C8"}},
                         kWest,
                         4,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "5.932.A7654.AK87", {kWest, "DA"}, WestPlansClubs), "D7");
}

// Trick 3: East won partner's spade lead and switched to the diamond ace;
// the marked plan in clubs past the dummy's singleton queen: East's low
// club, and the diamonds become partner's marked plan.
TEST(DefenderLeadPlannedSuit, LowInPlanSuitPastDummysSingleton)
{
    const NTDefencePos p{{"KJ9.KJ65.Q.KQJ", "65.43.K865.987", "T8.AQT98.AJ.T6", "Q7.72.T97432.5"},
                         "A432...A432",
                         {{kEast, "DA"}, {kSouth, "D2"}, {kWest, "D3"}, {kNorth, "D4"}},
                         kEast,
                         3,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "A65.43.K865.A987", {kWest, "S3"},
                             [] {
                                 LeadPlan.DefSuit = kClubs;
                                 LeadPlan.DefSeat = kEast;
                                 LeadPlan.DefMark = true;
                             }),
              "C5");
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_TRUE(LeadPlan.DefMark);
}
