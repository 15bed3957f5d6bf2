#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/follow_facts.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; the dummy (North) has led and East has played; South,
// third to play, follows by the second stage. Hands: N, E, S, W.
std::string SecondStage(const char* call, const char* north, const char* east, const char* south,
                        const char* lead, const char* eastCard)
{
    SetTable({call, 3, {north, east, south, "T98.T84.JT98.987"}, "", {{1, lead}, {2, eastCard}}, 3});
    ClearPlayRuleMemory();
    SetCombinedLengths(3);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DeclarerThirdSecondStage(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DeclarerThirdSecondStage, FollowsOrRuffsTheDummysLead)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        const char* South;
        const char* Lead;
        const char* EastCard;
        const char* Want;  // a card; "trump" for any trump; "side" for a card of neither suit
    } cases[] = {
        // East's queen beats the dummy's card and South cannot win: its
        // lowest heart.
        {"cheapest when beaten", "A43.K32.AK32.432", "J76.QJ5.Q54.KQJ", "KQ5.T76.76.AT65", "H2", "HQ", "H6"},
        // South void in hearts, no trump winning yet: the ruff rules ruff.
        {"ruff an opponent's winner", "A43.K32.AK32.432", "J76.QJ5.Q54.KQJ", "KQ5..7654.AT652", "H2", "HQ", "trump"},
        // East ruffs with the jack above South's top trump: a discard.
        {"discard under a higher ruff", "A43.K32.AK32.432", "J76..Q5432.KQJ9", "T95..7654.AT652", "H2", "SJ",
         "side"},
        // East ruffs low, South could over-ruff, but neither opponent is out
        // of the suit nor does one more trick beat it: left to later rules.
        {"over-ruff left open", "A43.K32.AK32.432", "76..Q5432.KQJ98", "KQ5..7654.AT652", "H2", "S6",
         "undecided"},
    };
    for (const Case& c : cases) {
        const std::string got = SecondStage("4s", c.North, c.East, c.South, c.Lead, c.EastCard);
        const std::string want = c.Want;
        if (want == "trump") EXPECT_EQ(got[0], 'S') << c.Name << ": " << got;
        else if (want == "side") EXPECT_TRUE(got[0] == 'C' || got[0] == 'D') << c.Name << ": " << got;
        else EXPECT_EQ(got, want) << c.Name;
    }
}
