// The defender's last third-hand rules after the dummy's card: South
// declares, West leads, the dummy (North) plays second and East, third,
// chooses through these rules themselves (the routine's earlier rules
// decide many of these tables first). Each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/entries.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Call;
    const char* North;   // after its card to this trick
    const char* East;
    const char* Played;  // before this trick
    const char* Lead;    // West's
    const char* DummyCard;
    const char* Want;
};

std::string EastCard(const Row& r)
{
    ClearPlayRuleMemory();
    SetTable({r.Call, 3, {r.North, r.East, "Q2.AK2.A32.AK432", "T9765.98.T765.3"}, r.Played,
              {{4, r.Lead}, {1, r.DummyCard}}, 2});
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdHandRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderThirdClosingRules, AceOverDummysKing)
{
    const Row rows[] = {
        {"A-J-x, the queen out: the jack", "4h", "K7.T76.KJ4.JT98", "AJ4.QJ5.Q98.Q765", "", "S5", "S8", "SJ"},
        {"A-T-x, the jack gone, the dummy's K-Q: the ten", "4h", "KQ.T76.KJ4.JT98", "AT4.QJ5.Q98.Q765", "J...", "S5",
         "S8", "ST"},
        {"A-T-x under the dummy's winning jack, K-Q behind it: the ten", "4h", "KQ.T76.KJ4.JT98", "AT4.QJ5.Q98.Q765",
         "", "S5", "SJ", "ST"},
        {"notrump, the dummy's king still guarded: the cheapest card", "3n", "K7.T76.KJ4.JT98", "A94.QJ5.Q98.Q765", "",
         "S6", "S8", "S4"},
        {"notrump, the dummy's bare king over a winning queen: the nine signals", "3n", "K.T762.KJ4.JT98",
         "A94.QJ5.Q98.Q765", "", "S5", "SQ", "S9"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Trick 2: East's master against the dummy's queen-jack in clubs, a suit
// neither noted nor opened.
TEST(DefenderThirdClosingRules, MasterAgainstDummysHonour)
{
    struct Case {
        const char* Name;
        const char* East;
        bool Reverse;
        const char* Want;
        i32 WantNoted;  // East's noted suit after the card
    } cases[] = {
        {"A-K-x-x, the king over a low lead", "AJ4.QJ5.AK83.Q76", false, "CK", 0},
        {"A-8-3, standard signals: the eight signals, clubs noted", "AJ4.QJ5.A83.Q765", false, "C8", kClubs},
        {"A-8-3, reverse signals: the cheapest card, clubs noted", "AJ4.QJ5.A83.Q765", true, "C3", kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearPlayRuleMemory();
        ClearDefenceSuitSlots();
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = c.Reverse ? 1 : 0;
        SetTable({"4h", 3, {"K7.T76.QJ4.JT98", c.East, "Q2.AK2.KT2.AK43", "T9865.98.T765.3"}, "", {{4, "C5"}, {1, "C9"}},
                  2});
        OpeningLd = TOpeningLdRec{};
        CardsPlayedBy(kEast) = 1;
        SuitToNote = 0;
        TFollowFacts f;
        ComputeFollowFacts(f);
        bool done = false;
        DefThirdHandRules(done);
        EXPECT_EQ(done ? CursorCardText() : "undecided", c.Want);
        EXPECT_EQ(OwnSuitSlot(), c.WantNoted);
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    }
}

// Three notrump at trick 1, the dummy's card winning.
TEST(DefenderThirdClosingRules, NotrumpSingleRules)
{
    const Row rows[] = {
        {"Q-x-x behind the dummy's king over its winning ten: the cheapest card", "3n", "KJ.T762.KJ4.JT98",
         "Q83.J5.Q9876.Q7", "", "S6", "ST", "S3"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}
