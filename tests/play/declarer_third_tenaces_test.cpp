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

// South declares 3NT; the dummy (North) has led a diamond and East has
// played; South, third to play, tries the tenace plays.
std::string Tenace(const char* north, const char* south, const char* west, const char* played, const char* lead,
                   const char* eastCard)
{
    SetTable({"3n", kSouth, {north, "QJT9.QJT9.QJT9.", south, west}, played, {{kNorth, lead}, {kEast, eastCard}},
              kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DeclarerThirdTenacePlays(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DeclarerThirdTenacePlays, FinesseTopOrDuck)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* West;
        const char* Played;
        const char* Lead;
        const char* EastCard;
        const char* Want;
    } cases[] = {
        // A-Q-4 with the king out and the opponents holding more than one
        // card: the queen.
        {"the finesse", "432.432.432.98", "AK5.AK5.AK5.AQ4", "876.876.876.KJT7", "", "D2", "D5", "DQ"},
        // Only the king is left to the opponents: the ace.
        {"one card out, the top", "432.432.432.T98", "AK5.AK5.AK5.AQ4", "876.876.876.K", "...J763", "D2", "D5",
         "DA"},
        // The dummy's ten, its last diamond, wins; the jack between it and
        // South's queen has gone: South ducks.
        {"dummy's last card wins", "432.432.432.", "AK5.AK5.AK5.Q4", "876.876.876.K98", "...J", "DT", "D3", "D4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tenace(c.North, c.South, c.West, c.Played, c.Lead, c.EastCard), c.Want) << c.Name;
}

namespace {

// The same table, the next stage: the dummy's card winning.
std::string DummyWins(const char* north, const char* south, const char* lead, const char* eastCard)
{
    SetTable({"3n", kSouth, {north, "QJT9.QJT9.QJT9.", south, "876.876.876.9876"}, "",
              {{kNorth, lead}, {kEast, eastCard}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DeclarerThirdDummyWinsAndTrumpLeads(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DeclarerThirdDummyWins, LetTheDummyWinOrOvertakeCheaply)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Lead;
        const char* EastCard;
        const char* Want;
    } cases[] = {
        // The jack just above the dummy's ten: the cheapest card, low.
        {"top just above the dummy", "432.432.432.T2", "AK5.AK5.AK5.J54", "DT", "D3", "D4"},
        // The dummy's king and nothing to beat it with: low.
        {"cannot beat the dummy", "432.432.432.K2", "AK5.AK5.AK5.J54", "DK", "D3", "D4"},
        // The queen led, A-K over it: low under the queen.
        {"queen led, ace-king over it", "432.432.432.Q2", "AK5.AK5.AK5.AK4", "DQ", "D3", "D4"},
    };
    for (const Case& c : cases) EXPECT_EQ(DummyWins(c.North, c.South, c.Lead, c.EastCard), c.Want) << c.Name;
}
