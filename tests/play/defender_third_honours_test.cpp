#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; East leads, South plays and West, third, chooses.
struct Case {
    const char* Name;
    const char* Call;
    const char* North;
    const char* West;
    const char* Played;  // before this trick
    const char* Lead;
    const char* SouthCard;
    const char* Want;
};

std::string WestCard(const Case& c)
{
    SetTable({c.Call, 3, {c.North, "Q76.QJ5.Q98.Q765", "AK2.A2.A32.AK432", c.West}, c.Played,
              {{2, c.Lead}, {3, c.SouthCard}}, 4});
    ClearPlayRuleMemory();
    SetCombinedLengths(4);
    OpeningLd = TOpeningLdRec{};
    DummyShape = TDummyShapeRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderThirdHonourRules, OverRuffsAndHonours)
{
    const Case cases[] = {
        // Declarer ruffs with the four; J-8-5 over-ruffs with the five while
        // the dummy still holds the suit led...
        {"cheapest over-ruff", "4h", "943.762.KJ4.JT98", ".J85.T765.T9876", "", "S5", "H4", "H5"},
        // ...and with the eight when the dummy is void and can ruff again.
        {"over-ruff over the dummy's trumps", "4h", ".762.KJ43.JT9832", ".J85.T765.T9876", "", "S5", "H4", "H8"},
        // The king and queen gone, declarer's ten wins: the jack from A-J.
        {"ace-jack over played honours", "4h", "943.762.KJ4.JT98", "AJ4.T8.T765.T98", "KQ...", "S3", "ST", "SJ"},
        // Nothing beats declarer's king: the lowest card.
        {"cannot beat declarer", "3n", "943.762.KJ4.JT98", "Q52.T8.T765.T98", "", "S3", "SK", "S2"},
    };
    for (const Case& c : cases) EXPECT_EQ(WestCard(c), c.Want) << c.Name;
}
