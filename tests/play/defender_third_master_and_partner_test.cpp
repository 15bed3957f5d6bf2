// The defender's last third-hand rules after the dummy's card, second half:
// South declares, West leads, the dummy (North) plays second and East, third,
// chooses through these rules themselves (the routine's earlier rules
// decide many of these tables first). West holds every card the other hands
// and the trick leave. Each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/entries.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr const char* kSouthHand = "J4.AK2.A32.AK432";

struct Row {
    const char* Name;
    const char* Call;
    const char* North;  // after its card to this trick
    const char* East;
    const char* Lead;   // West's
    const char* DummyCard;
    bool Reverse;
    const char* Want;
    const char* South = kSouthHand;
};

// The defender's last third-hand rules choose directly: the earlier rules
// of the routine take many of these positions first.
std::string EastCard(const Row& r)
{
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = r.Reverse ? 1 : 0;
    const std::string west = CardsLeftOver({r.North, r.East, r.South}, {r.Lead, r.DummyCard});
    SetTable({r.Call, 3, {r.North, r.East, r.South, west.c_str()}, "", {{4, r.Lead}, {1, r.DummyCard}}, 2});
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdHandRules(done);
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    return done ? CursorCardText() : "undecided";
}

} // namespace

// Three notrump at trick 1, partner's card winning or the dummy's.
TEST(DefenderThirdMasterAndPartner, NotrumpTrickOne)
{
    const Row rows[] = {
        {"partner's king winning, T-8-3: the ten unblocks", "3n", "97.T76.KJ4.JT98", "T83.QJ5.Q98.Q765", "SK", "S6",
         false, "ST"},
        {"partner's king winning, four low: the second card gives count", "3n", "97.T76.KJ4.JT98",
         "8532.QJ.Q98.Q765", "SK", "S6", false, "S5"},
        {"partner's queen winning, a low doubleton: the cheapest card", "3n", "97.T76.KJ4.JT98", "83.QJ54.Q98.Q765",
         "SQ", "S6", false, "S3"},
        {"partner's queen winning, a low doubleton, reverse signals: the signal", "3n", "97.T76.KJ4.JT98",
         "83.QJ54.Q98.Q765", "SQ", "S6", true, "S8"},
        {"the dummy's king winning, nothing to beat it: the lowest card", "3n", "76.T76.KJ4.JT98", "832.QJ5.Q98.Q765",
         "S5", "SK", false, "S2"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Four hearts at trick 1: the king second over partner's winning jack
// becomes the defenders' plan. Through the whole routine the trick-one
// honour rules take this holding first, so the last rules are asked here.
TEST(DefenderThirdMasterAndPartner, KingOverPartnersJackIsPlanned)
{
    const Row r{"A-K-8-4 under partner's jack", "4h", "97.T76.KJ4.JT98", "AK84.QJ5.Q98.Q76", "SJ", "S6", false, "SK",
                "T4.AK2.A32.AK432"};
    EXPECT_EQ(EastCard(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}
