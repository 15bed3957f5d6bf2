#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* Call;
    const char* North;  // the dummy
    const char* South;  // the declarer, fourth to play
    const char* Lead;   // West's
    i32 PlayedByMe;
    bool NotedSuit;  // the suit led noted for the dummy
    const char* Want;
};

// South declares; West leads and the dummy (North) plays second; East
// holds the cards the others do not.
std::string DummyCard(const Case& c)
{
    SetTable({c.Call, 3, {c.North, "", c.South, ""}, "", {{4, c.Lead}}, 1});
    ClearPlayRuleMemory();
    SetCombinedLengths(1);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = false;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    if (c.NotedSuit) SuitSeatNote = {CurrentTrick[1].Suit, kNorth};
    TDummySecondFacts f;
    f.Partner = kSouth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = c.PlayedByMe;
    CurSuit = f.LedSuit;
    bool done = false;
    if (!DummySecondAceRules(done, f)) return "no rule";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DummySecondAceRules, OpeningLeadAndUnblocking)
{
    const Case cases[] = {
        // The declarer holds one low card: in a suit contract the dummy takes
        // the opening lead with the ace; in notrump no rule here does.
        {"ace takes the lead", "4s", "AJ3.A43.8765.987", "KQT98.2.AKQ.AKQ2", "H5", 0, false, "HA"},
        {"no ace rule in notrump", "3n", "AJ3.A43.8765.987", "KQT98.2.AKQ.AKQ2", "H5", 0, false, "no rule"},
        // K-x opposite A-x at trick one: the king in a suit contract, nothing
        // here in notrump.
        {"king unblocked in a suit", "4s", "AJ3.K4.8765.9876", "KQT98.A2.AKQ.AK2", "H5", 0, false, "HK"},
        {"king kept in notrump", "3n", "AJ3.K4.8765.9876", "KQT98.A2.AKQ.AK2", "H5", 0, false, "no rule"},
        // The suit led noted for the dummy: its lowest card, at any trick.
        {"noted suit", "3n", "AJ3.K74.8765.987", "KQT98.A2.AKQ.AK2", "H5", 4, true, "H4"},
    };
    for (const Case& c : cases) EXPECT_EQ(DummyCard(c), c.Want) << c.Name;
}
