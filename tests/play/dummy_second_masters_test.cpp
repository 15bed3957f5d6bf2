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
    const char* North;  // the dummy
    const char* South;  // the declarer, fourth to play
    const char* Lead;   // West's
    const char* Want;
};

// South declares 4S; West leads and the dummy (North) plays second.
std::string DummyCard(const Case& c)
{
    SetTable({"4s", kSouth, {c.North, "", c.South, ""}, "", {{kWest, c.Lead}}, kNorth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kNorth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = false;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    TDummySecondFacts f;
    f.Partner = kSouth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    CurSuit = f.LedSuit;
    bool done = false;
    if (!DummySecondMasterRules(done, f)) return "no rule";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DummySecondMasterRules, LedAceTensAndNoRule)
{
    const Case cases[] = {
        // The ace led: the dummy plays low.
        {"under the ace", "AJ3.K43.8765.987", "KQT98.Q2.AKQ.AKQ", "HA", "H3"},
        // The dummy's ten over the five, the declarer holding A-Q-J: the
        // ten, so the declarer's honours stay over the king.
        {"ten under A-Q-J", "AJ3.T32.8765.987", "KQT98.AQJ.AKQ.AK", "H5", "HT"},
        // Low cards both: nothing here.
        {"no rule", "AJ3.543.8765.987", "KQT98.862.AKQ.AK", "HK", "no rule"},
    };
    for (const Case& c : cases) EXPECT_EQ(DummyCard(c), c.Want) << c.Name;
}
