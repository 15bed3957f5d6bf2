#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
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

struct Outcome {
    std::string Card;  // the card chosen, or "undecided"
    bool Stop = false; // the card is left to the last fallback
};

// South declares; the dummy (North) has led and East has played; South,
// third to play, runs the rest of the fourth stage. `westOutOf` is a suit
// West has shown out of (0 none).
Outcome Stage(const char* call, const char* north, const char* east, const char* south, const char* west,
              const char* played, const char* lead, const char* eastCard, i32 westOutOf = 0)
{
    SetTable({call, kSouth, {north, east, south, west}, played, {{kNorth, lead}, {kEast, eastCard}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    if (westOutOf != 0) ShowedOutOf(kWest, westOutOf) = true;
    TFollowFacts f;
    ComputeFollowFacts(f);
    CurSuit = f.LedSuit;
    bool done = false;
    DeclarerThirdFourthStageRest(done, f);
    return {done ? CursorCardText() : "undecided", f.DeclarerStopF};
}

} // namespace

TEST(DeclarerThirdFourthStageRest, TheDummysWinnerAndTheVoidHand)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* East;
        const char* South;
        const char* West;
        const char* Played;
        const char* Lead;
        const char* EastCard;
        const char* Want;
    } cases[] = {
        // The dummy's ace holds the trick in notrump: South follows low.
        {"the dummy's card holds", "3n", "432.432.432.2", "QJT.QJT.QJT.K", "AK5.AK5.AK5.J54", "986.986.986.T9",
         "", "DA", "DQ", "D4"},
        // Void in the suit the dummy's ace wins, the opponents' trumps not
        // drawn: a discard, never a trump.
        {"void under the dummy's winner", "4s", "432.43.432.2", "QJT.QJT.QJ.K", "AK5.A52.AK65.", "986.986.T9.T9",
         "", "DA", "DQ", "H2"},
    };
    for (const Case& c : cases) {
        const Outcome o = Stage(c.Call, c.North, c.East, c.South, c.West, c.Played, c.Lead, c.EastCard);
        EXPECT_EQ(o.Card, c.Want) << c.Name;
        EXPECT_FALSE(o.Stop) << c.Name;
    }
}

// The second hand discarded on the dummy's winner late in the suit: no
// card is chosen and the whole chain stands aside for the last fallback.
TEST(DeclarerThirdFourthStageRest, DummysWinnerAfterADiscardGoesToTheLastFallback)
{
    // Eight hearts gone with the dummy's ace; East discards a club.
    const Outcome o = Stage("4s", "43.3.432.32", "QJT..QJ5.KQ", "AK5.5.A65.A4", "986.T82.T9.T9", ".KQJ9764..",
                            "HA", "C4");
    EXPECT_EQ(o.Card, "undecided");
    EXPECT_TRUE(o.Stop);
    // At the Basic level the rule is not tried.
    SetTable({"4s", kSouth, {"43.3.432.32", "QJT..QJ5.KQ", "AK5.5.A65.A4", "986.T82.T9.T9"}, ".KQJ9764..",
              {{kNorth, "HA"}, {kEast, "C4"}}, kSouth});
    Prefs.Basic = 1;
    Prefs.Advanced = 0;
    TFollowFacts f;
    ComputeFollowFacts(f);
    CurSuit = f.LedSuit;
    bool done = false;
    DeclarerThirdFourthStageRest(done, f);
    EXPECT_FALSE(f.DeclarerStopF);
}

TEST(DeclarerThirdFourthStageRest, MasterTrumpWithOneTrumpOut)
{
    struct Case {
        const char* Name;
        i32 WestOutOf;
        const char* Want;
    } cases[] = {
        // East's ten wins, one trump is left out and West has shown out of
        // trumps: the jack, South's second trump.
        {"left-hand opponent out of trumps", kSpades, "SJ"},
        // West may still hold the last trump: the general following rules
        // choose, here the ace.
        {"left-hand opponent not known out", 0, "SA"},
    };
    for (const Case& c : cases) {
        // Spades are trumps; the dummy leads the two, East plays the ten
        // and holds the king; seven trumps have gone before.
        const Outcome o = Stage("4s", "3.432.432.432", "K.QJT.QJT.QJ", "AJ5.AK5.AK5.A", ".986.986.T98", "Q98764", "S2",
                                "ST", c.WestOutOf);
        EXPECT_EQ(o.Card, c.Want) << c.Name;
    }
}

// South holds only the ace-jack of trumps, the king and queen are out and
// West has shown out of trumps; the dummy's ace of hearts wins. South ruffs
// with the jack, and the trick's winning card is left as it was.
TEST(DeclarerThirdFourthStageRest, OnlyTrumpsLeftRuffWithTheSecondTrump)
{
    const Outcome o = Stage("4s", ".3..", "KQ...", "AJ...", ".T.4.", "T98765432.KQJ..", "HA", "H5", kSpades);
    EXPECT_EQ(o.Card, "SJ");
    EXPECT_EQ(WinningCard.Seat, kNorth);
    EXPECT_EQ(WinningCard.Suit, kHearts);
}
