// The trump-drawing chain through its entry, on fixed holdings: North
// declares four spades and leads after a few tricks; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthLeads(const std::string& north, const std::string& south, const std::string& played, bool trumpsMarked)
{
    SetContract("4s", kNorth);
    PlayedCards = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = false;
    LeadPlan = TLeadPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    ShowedOut = {};
    DummyShape = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kEast, "...");
    PutHandInPlay(kWest, "...");
    SetPlayed(played, kEast);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = 3;
    LastTrick = {};
    LastTrick[1].Rank = kAce;
    LastTrick[1].Suit = kClubs;
    LastTrick[1].Seat = kNorth;
    LeadCard = LastTrick[1];
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    // The long fit the lead dispatcher counts before it calls the chain.
    LongFitSuit = LongestCountedFitSuit();
    SavedSeat = kNorth;
    LongSuitMarksNS.Any = trumpsMarked;
    LongSuitMarksNS.Suits[kSpades].Marked = trumpsMarked;
    ChosenSuit = ChosenCardIdx = 0;
}

std::string Lead(bool decided)
{
    if (!decided || !IsSuit(ChosenSuit) || ChosenCardIdx < 1) return "none";
    const i32 r = Hands[kNorth][ChosenSuit][ChosenCardIdx].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(DrawTrumpRules, TopTrumpWhenPartnersTrumpsAreHigher)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Marked;
        bool DecidedBefore;
        const char* Expected;
    } cases[] = {
        {"partner's A-K over the leader's queen, the plan in partner's hearts", "Q32..KQJ32.76532", "AK4.A8765.54.984", true, false, "SQ"},
        {"partner's trumps lower than the leader's", "AK2..KQJ32.76532", "Q43.A8765.54.984", true, false, "none"},
        {"the trumps do not carry the side's long-suit mark", "Q32..KQJ32.76532", "AK4.A8765.54.984", false, false, "none"},
        {"a card already chosen: nothing runs", "Q32..KQJ32.76532", "AK4.A8765.54.984", true, true, "none"},
    };
    const auto advanced = Prefs.Advanced;
    Prefs.Advanced = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.North, c.South, "", c.Marked);
        PlanSuits[0] = kHearts;
        for (i32 s = 1; s <= 4; ++s) AceSuitMark(s) = s == kClubs;  // a long suit of the deal marked
        bool decided = c.DecidedBefore;
        DrawTrumpRules(decided);
        EXPECT_EQ(Lead(decided && !c.DecidedBefore), c.Expected);
        if (c.DecidedBefore) {
            EXPECT_EQ(ChosenSuit, 0);
        }
    }
    Prefs.Advanced = advanced;
}
