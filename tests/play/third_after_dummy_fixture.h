// A table for the defender's third card after the dummy's card: South
// declares, West leads, the dummy (North) plays second and East, third,
// chooses through the defender's third-hand routine. West holds every card
// the other hands, the cards gone and the trick leave. The row tables of
// the later rule groups share it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/entries.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

namespace kestrix::test::after_dummy {

inline i32 CardCount(const std::string& hand)
{
    i32 n = 0;
    for (char c : hand)
        if (c != '.') ++n;
    return n;
}

// The high-card points of an "S.H.C.D" hand.
inline i32 HandPoints(const std::string& hand)
{
    i32 n = 0;
    for (char c : hand) n += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
    return n;
}

struct Row {
    const char* Name;
    const char* Call;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    const char* Lead;   // West's
    const char* DummyCard;
    const char* Want;
};

// What a row sets after the table and before East chooses: the auction
// marks, the tricks gone, the notes the defence made, the switches.
using Setup = void (*)();

struct Options {
    Setup Before = nullptr;
    const char* Played = "";  // the cards of the tricks gone
    i32 CardsPlayed = 0;      // East's cards played before this trick
    bool Reverse = false;     // the defenders play reverse signals
};

// East's card, or "undecided"; the opening lead is this trick's at trick 1.
inline std::string EastCard(const Row& r, const Options& o = {})
{
    ClearPlayRuleMemory();
    ClearDefenceSuitSlots();
    LeadPlan = TLeadPlanRec{};
    PlanSuits[1] = 0;
    AvoidSuit = 0;
    SuitToNote = 0;
    ShortWeakSuit = 0;
    SuitSeatNote = {};
    const std::string west = CardsLeftOver({r.North, r.East, r.South, o.Played}, {r.Lead, r.DummyCard});
    // Each hand holds as many cards as the tricks gone leave it: a card
    // written twice shows as a card missing from West.
    EXPECT_EQ(CardCount(r.North), 12 - o.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(r.East), 13 - o.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(r.South), 13 - o.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(west), 12 - o.CardsPlayed) << r.Name;
    SetTable({r.Call, 3, {r.North, r.East, r.South, west.c_str()}, o.Played, {{4, r.Lead}, {1, r.DummyCard}}, 2});
    Auction.StaymanNS = Auction.StaymanEW = false;
    AgreedStrainNS = AgreedStrainEW = 'b';
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = o.Reverse ? 1 : 0;
    CardsPlayedBy(kEast) = o.CardsPlayed;
    // East's points as the deal's start counts them (its hand as dealt at
    // trick 1); the total stands in as the same count.
    PointsOf(PointKind::HCP, kEast) = PointsOf(PointKind::Total, kEast) = HandPoints(r.East);
    OpeningLd = TOpeningLdRec{};
    if (o.CardsPlayed == 0) {
        OpeningLd.Rank = CurrentTrick[1].Rank;
        OpeningLd.Suit = CurrentTrick[1].Suit;
        OpeningLd.Leader = 'W';
    }
    if (o.Before != nullptr) o.Before();
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace kestrix::test::after_dummy
