#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/defender_second.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares and leads; West plays second with the dummy (North) to
// play third. West's card, or "undecided".
std::string WestsCard(const char* call, const char* north, const char* west, const char* lead, const char* played)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, "", "", west}, played, {{3, lead}}, 4});
    OpeningLd = TOpeningLdRec{};
    AvoidSuit = 0;
    CurSuit = CurrentTrick[1].Suit;
    LowWinnerFoundF = BeatsWinnerF = false;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    DefSecondCdRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderSecondClosing, RuffsDiscardsAndClosingRules)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy, to play third
        const char* West;
        const char* Lead;
        const char* Played;
        const char* Want;
    } cases[] = {
        {"over-ruffs the dummy's nine with the queen", "4h", "A32.9..K82", "K54.Q83..QJ4", "C2", "", "HQ"},
        {"the higher card of a low doubleton first", "3t", "A98.K76.K82.5432", "J4.J82.Q73.T98", "S2", "", "SJ"},
        {"K-J-x behind the dummy's A-x-x plays the jack", "4h", "A73.K76.K82.5432", "KJ5.J2.Q73.T98", "S2", "", "SJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WestsCard(c.Call, c.North, c.West, c.Lead, c.Played), c.Want);
    }
}

TEST(DefenderSecondRuffs, OverruffsTheDummyWithTheTrumpItFound)
{
    // Two spades by West; West leads the jack of clubs and North, out of
    // clubs with the A-K-Q of trumps over the dummy's 8-7, ruffs with the
    // queen. The test for the dummy's master suit must not turn the trump's
    // slot into a slot of North's single diamond.
    const Table t{"2s", 4, {"AKQ.KQT9..9", "87.AJ52..AJ", ".843.T.K865", "5.76.974.Q"}, "JT96432..AKQ86532.T7432",
                  {{4, "CJ"}}, 1};
    ClearPlayRuleMemory();
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = 5;
    PlayCounts.PlayedW = 6;
    ShowedOutOf(kSouth, kSpades) = true;  // South discarded on the second spade
    i32 seat = 0;
    bool closing = false;
    ChooseFollowingCd(seat, &closing);
    EXPECT_EQ(seat, kNorth);
    EXPECT_EQ(CursorCardText(), "SQ");
}
