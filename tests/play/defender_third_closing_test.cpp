#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/sides.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; East leads, South plays and West, third, closes by the
// rule tree.
struct Case {
    const char* Name;
    const char* Call;
    const char* North;
    const char* South;
    const char* West;
    const char* Lead;
    const char* SouthCard;
    const char* Want;
};

std::string WestCard(const Case& c)
{
    SetTable({c.Call, kSouth, {c.North, "J7.QJ5.Q98.Q765", c.South, c.West}, "", {{kEast, c.Lead}, {kSouth, c.SouthCard}},
              kWest});
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
    CardsPlayedBy(kWest) = 3;
    OvercallerNS = OvercallerEW = ' ';
    DummyShape = TDummyShapeRec{};
    TFollowFacts ff;
    ComputeFollowFacts(ff);
    TDefThirdFacts f;
    f.PlayedByMe = 3;
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.Dummy = kNorth;
    f.Partner = kEast;
    SideFirstBid(f.OwnFirstBid);
    CurSuit = f.LedSuit;
    bool done = false;
    const bool fired = DefThirdClosingTree(done, f);
    if (!fired) return "passed over";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderThirdClosingTree, OvertakeFollowOrWin)
{
    const Case cases[] = {
        // The queen just above partner's jack: the cheapest card, low.
        {"just above partner", "3n", "9843.976.KJ4.JT9", "K62.A83.A32.A87", "Q54.KT4.T765.K3", "SJ", "S2", "S4"},
        // Declarer's king wins and West cannot beat it: low.
        {"cannot beat the winner", "3n", "9843.976.KJ4.JT9", "KT.A83.A32.A87", "Q74.KT4.T765.K3", "S5", "SK", "S4"},
        // Four trumps behind and the ace of the suit led: the ace.
        {"win with long trumps behind", "4h", "9843.9.KJ4.JT98", "KT6.A87.A3.AK", "AQ3.KT43.T765.3", "S5", "S2",
         "SA"},
    };
    for (const Case& c : cases) EXPECT_EQ(WestCard(c), c.Want) << c.Name;
}
