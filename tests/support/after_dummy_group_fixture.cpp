#include "tests/support/after_dummy_group_fixture.h"

#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/hands.h"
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

} // namespace

std::string AfterDummyGroupCard(AfterDummyGroupFn group, const AfterDummyGroupRow& r, AfterDummyNotes notes)
{
    ClearPlayRuleMemory();
    ClearDefenceSuitSlots();
    LeadPlan = TLeadPlanRec{};
    PlanSuits[1] = 0;
    AvoidSuit = 0;
    SuitToNote = 0;
    SuitSeatNote = TSuitSeatNoteRec{};
    PreemptBidder = ' ';
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    const std::string west = CardsLeftOver({r.North, r.East, r.South, r.Played}, {r.Lead, r.DummyCard});
    // Each hand holds as many cards as the tricks gone leave it.
    EXPECT_EQ(CardCount(r.North), 12 - r.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(r.East), 13 - r.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(r.South), 13 - r.CardsPlayed) << r.Name;
    EXPECT_EQ(CardCount(west), 12 - r.CardsPlayed) << r.Name;
    SetTable({r.Call, 3, {r.North, r.East, r.South, west.c_str()}, r.Played, {{4, r.Lead}, {1, r.DummyCard}}, 2});
    if (r.EastDealt != nullptr) SetDealtHandSHCD(kEast, r.EastDealt);
    Auction.StaymanNS = Auction.StaymanEW = false;
    AgreedStrainNS = AgreedStrainEW = 'b';
    DealState.SecondBidNS = DealState.SecondBidEW = kEmptyCall;
    Auction.SavedCallANS = Auction.SavedCallAEW = kEmptyCall;
    ConvCards.EnemyRevSignF = 0;
    CardsPlayedBy(kEast) = r.CardsPlayed;
    LeadCard = CurrentTrick[1];
    OpeningLd = TOpeningLdRec{};
    if (r.CardsPlayed == 0) OpeningLd = TOpeningLdRec{0, CurrentTrick[1].Rank, CurrentTrick[1].Suit, 'W'};
    if (notes != nullptr) notes();
    TFollowFacts ff;
    ComputeFollowFacts(ff);
    DefAfterDummyFacts f;
    ComputeDefAfterDummyFacts(f);
    bool done = false;
    if (!group(done, f)) return "no rule";
    return done ? CursorCardText() : "undecided";
}

} // namespace kestrix::test
