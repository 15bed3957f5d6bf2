#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/following/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* Call;
    const char* North;  // the dummy
    const char* South;  // the declarer, fourth to play
    const char* Lead;   // West's, at trick 1
    const char* Want;
};

// South declares; West leads to trick 1 and the dummy (North) plays second
// with the declarer's top card a master: its lowest card stands unless a
// rule of the review replaces it.
std::string DummyCard(const Case& c)
{
    SetTable({c.Call, kSouth, {c.North, "", c.South, ""}, "", {{kWest, c.Lead}}, kNorth});
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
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
    f.PlayedByMe = 0;
    CurSuit = f.LedSuit;
    if (ChooseLowestInCurSuit() == 0) return "no low card";
    DummySecondLowCardReview(f);
    return CursorCardText();
}

} // namespace

TEST(DummySecondLowCardReview, TopSecondOrLowest)
{
    const Case cases[] = {
        // A notrump doubleton king over the low lead: the king, so the
        // declarer's long holding is not blocked.
        {"notrump doubleton top", "3n", "K5.976.KJ43.JT98", "A876.AK8.A2.AK7", "S4", "SK"},
        // The declarer's A-J-x sits over the lead: the dummy keeps its king
        // and plays low.
        {"keep the king over A-J", "3n", "K5.9763.KJ4.JT98", "AJ7.AK8.A32.AK7", "S4", "S5"},
        // Nothing to unblock: the lowest card stays.
        {"lowest stands", "3n", "953.976.KJ43.JT9", "AK7.AK8.A32.AK7", "S4", "S3"},
    };
    for (const Case& c : cases) EXPECT_EQ(DummyCard(c), c.Want) << c.Name;
}
