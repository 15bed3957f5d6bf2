#include "tests/support/after_dummy_fixture.h"

#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/entries.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

namespace kestrix::test {

namespace {

i32 CardCount(const std::string& hand)
{
    i32 n = 0;
    for (char c : hand)
        if (c != '.') ++n;
    return n;
}

// The high-card points of an "S.H.C.D" hand.
i32 HandPoints(const std::string& hand)
{
    i32 n = 0;
    for (char c : hand) n += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
    return n;
}

} // namespace

void SetDefendersReverseSignals(bool on) { ConvCards.EnemyRevSignF = on ? 1 : 0; }

std::string EastAfterDummy(const AfterDummyRow& r, const AfterDummyScene& scene)
{
    ClearPlayRuleMemory();
    ClearDefenceSuitSlots();
    LeadPlan = TLeadPlanRec{};
    PlanSuits[1] = 0;
    AvoidSuit = 0;
    SuitToNote = 0;
    ShortWeakSuit = 0;
    SuitSeatNote = {};
    TransferDoneF = false;
    WkTwoOpenedNS = WkTwoOpenedEW = false;
    const std::string west = CardsLeftOver({r.North, r.East, r.South, scene.Played}, {r.Lead, r.DummyCard});
    const i32 gone = scene.CardsPlayed;
    EXPECT_EQ(CardCount(r.North), 12 - gone) << r.Name << ": " << r.North;
    EXPECT_EQ(CardCount(r.East), 13 - gone) << r.Name << ": " << r.East;
    EXPECT_EQ(CardCount(r.South), 13 - gone) << r.Name << ": " << r.South;
    EXPECT_EQ(CardCount(west), 12 - gone) << r.Name << ": West " << west;
    SetTable({r.Call, 3, {r.North, r.East, r.South, west.c_str()}, scene.Played,
              {{4, r.Lead}, {1, r.DummyCard}}, 2});
    Auction.StaymanNS = Auction.StaymanEW = false;
    AgreedStrainNS = AgreedStrainEW = 'b';
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = scene.Reverse ? 1 : 0;
    CardsPlayedBy(kEast) = gone;
    // East's points as the deal's start counts them (its hand as dealt at
    // trick 1); the total stands in as the same count.
    PointsOf(PointKind::HCP, kEast) = PointsOf(PointKind::Total, kEast) = HandPoints(r.East);
    OpeningLd = TOpeningLdRec{};
    if (gone == 0) {
        OpeningLd.Rank = CurrentTrick[1].Rank;
        OpeningLd.Suit = CurrentTrick[1].Suit;
        OpeningLd.Leader = 'W';
    }
    if (scene.Notes != nullptr) scene.Notes();
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace kestrix::test
