#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/third_hand/declarer_third_last_groups.h"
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

using Group = bool (*)(bool&, TFollowFacts&);

// South declares; the dummy (North) has led and East has played; South,
// third to play, runs `group` (the whole last stage when null). The table
// is set, then `adjust` may change the plan state before the facts are
// computed.
std::string ThirdCard(Group group, const char* call, const char* north, const char* east, const char* south,
                const char* west, const char* played, const char* lead, const char* eastCard,
                void (*adjust)() = nullptr)
{
    SetTable({call, kSouth, {north, east, south, west}, played, {{kNorth, lead}, {kEast, eastCard}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    if (adjust != nullptr) adjust();
    TFollowFacts f;
    ComputeFollowFacts(f);
    CurSuit = f.LedSuit;
    bool done = false;
    if (group != nullptr) group(done, f);
    else DeclarerThirdLastStage(done, f);
    return done ? CursorCardText() : "undecided";
}

void DummyWonLastTrumpTrick() { WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false}; }
void BasicLevel()
{
    Prefs.Basic = 1;
    Prefs.Advanced = 0;
}

} // namespace

// Spades are trumps and the dummy leads its last one; the master trump is
// South's. With the trumps nearly drawn the general following rules choose;
// otherwise the group stands aside.
TEST(DeclarerThirdLastTrumpLeads, TheMasterTrumpWithTheTrumpsNearlyDrawn)
{
    struct Case {
        const char* Name;
        const char* East;
        const char* South;
        const char* West;
        const char* Played;
        void (*Adjust)();
        const char* Want;
    } cases[] = {
        // The queen and the four out, South's ace and king both winners.
        {"two out, two top winners", ".QJT.QJT.QJT9", "AK5.AK5.AK5.", "Q4.986.986.", "JT9876", nullptr, "SA"},
        // King and queen out over South's A-J: only one sure winner.
        {"two out, one top winner", ".QJT.QJT.QJT9", "AJ5.AK5.AK5.", "KQ.986.986.", "T98764", nullptr,
         "undecided"},
        // Only the king out.
        {"one out", ".QJT.QJT.QJT9", "AJ5.AK5.AK5.", "K.986.986.8", "QT98764", nullptr, "SA"},
        // The same, but the dummy's trump won the last trump trick.
        {"one out, the dummy's trump memo", ".QJT.QJT.QJT9", "AJ5.AK5.AK5.", "K.986.986.8", "QT98764",
         DummyWonLastTrumpTrick, "undecided"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThirdCard(DeclarerThirdLastTrumpLeads, "4s", ".432.432.5432", c.East, c.South, c.West, c.Played, "S2", "S3",
                      c.Adjust),
                  c.Want)
            << c.Name;
}

// Eight diamonds between the hands in notrump, the ace gone: K-J over the
// right-hand opponent's low card finesses the jack.
TEST(DeclarerThirdEightCardFits, KingJackFinessesAfterTheAce)
{
    struct Case {
        const char* Name;
        const char* Played;
        const char* EastCard;
        const char* Want;
    } cases[] = {
        {"the jack", "...A", "D3", "DJ"},
        // East's queen wins the trick: nothing to finesse against.
        {"the queen played second", "...A", "DQ", "undecided"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThirdCard(DeclarerThirdEightCardFits, "3t", "432.432.43.98765", "QJT.QJT.QJT.", "AK5.AK5.AK5.KJ4",
                      "986.986.986.", c.Played, "D2", c.EastCard),
                  c.Want)
            << c.Name;
}

// The dummy's jack wins the trick with South's ace above it: at the
// Advanced level its own group decides, at the Basic level it is not tried
// (the stage's later rules then choose).
TEST(DeclarerThirdLastStage, TheDummysHonourWinningIsItsOwnGroup)
{
    struct Case {
        const char* Name;
        void (*Adjust)();
        bool Branch;
    } cases[] = {
        {"Advanced: ace over the dummy's jack", nullptr, true},
        {"Basic: not tried", BasicLevel, false},
    };
    // Runs the whole stage, noting first whether the group's condition holds.
    static bool branch = false;
    const Group wholeStage = [](bool& done, TFollowFacts& f) {
        branch = DummysHonourWinsWithCardAbove(f);
        DeclarerThirdLastStage(done, f);
        return done;
    };
    for (const Case& c : cases) {
        const std::string card = ThirdCard(wholeStage, "3t", "432.432.432.2", "QJT.QJT.QJT.KQ", "AK5.AK5.AK5.A54",
                                           "986.986.986.T9", "", "DJ", "D3", c.Adjust);
        EXPECT_EQ(branch, c.Branch) << c.Name;
        // The earlier groups leave this trick alone; the dummy's group wins
        // it with the ace.
        if (c.Branch) {
            EXPECT_EQ(card, "DA") << c.Name;
        }
    }
}
