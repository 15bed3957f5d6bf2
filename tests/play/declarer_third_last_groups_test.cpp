#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/third_hand/declarer_third_last_groups.h"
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

using Group = bool (*)(bool&, TFollowFacts&);

// South declares 3NT; the dummy (North) has led a diamond and East has
// played; South, third to play, runs one group of the last stage. `adjust`
// may change the plan state or the auction before the facts are computed.
std::string GroupCard(Group group, const char* north, const char* south, const char* played, const char* eastCard,
                      void (*adjust)() = nullptr)
{
    SetTable({"3t", kSouth, {north, "QJT.QJT.QJT.", south, "986.986.986."}, played,
              {{kNorth, "D2"}, {kEast, eastCard}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    if (adjust != nullptr) adjust();
    TFollowFacts f;
    ComputeFollowFacts(f);
    CurSuit = f.LedSuit;
    bool done = false;
    group(done, f);
    return done ? CursorCardText() : "undecided";
}

void TrickToSpare() { TrickMargin = 1; }
void WestOpened() { Auction.FirstBidEW = TCallRec{'1', 'h', 'W'}; }

} // namespace

TEST(DeclarerThirdTenacesOverRho, AceQueenFinessesTheQueen)
{
    struct Case {
        const char* Name;
        const char* Played;
        void (*Adjust)();
        const char* Want;
    } cases[] = {
        // The king is out and a trick is to spare: the queen.
        {"king out", "", TrickToSpare, "DQ"},
        // The king has gone: the ace-queen is no tenace any more.
        {"king played", "...K", TrickToSpare, "undecided"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupCard(DeclarerThirdTenacesOverRho, "432.432.432.765", "AK5.AK5.AK5.AQ4", c.Played, "D3", c.Adjust),
                  c.Want)
            << c.Name;
}

// Twelve diamonds accounted for and East discards: South's master wins.
TEST(DeclarerThirdSuitsNearlyOut, MasterOverADiscard)
{
    EXPECT_EQ(GroupCard(DeclarerThirdSuitsNearlyOut, "432.432.432.43", "AK5.AK5.AK.AQ5", "...JT9876", "C9"), "DA");
}

// K-J-x over the right-hand opponent's low card, the left-hand opponent
// the opener: the ten from K-J-10, the jack from K-J-9.
TEST(DeclarerThirdHonourCombinations, KingJackAgainstTheLeftHandOpener)
{
    struct Case {
        const char* Name;
        const char* South;
        void (*Adjust)();
        const char* Want;
    } cases[] = {
        {"K-J-10: the ten", "AK5.AK5.AK5.KJT", WestOpened, "DT"},
        {"K-J-9: the jack", "AK5.AK5.AK5.KJ9", WestOpened, "DJ"},
        // Nobody bid: the left-hand opponent is not placed with the ace.
        {"silent opponents", "AK5.AK5.AK5.KJT", nullptr, "undecided"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupCard(DeclarerThirdHonourCombinations, "432.432.432.8765", c.South, "", "D3", c.Adjust), c.Want)
            << c.Name;
}
