#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/suit_leads/entries.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(LeadSuitCard, CardInTheSuitToLead)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Suit;
        const char* Want;
    } cases[] = {
        {"the master on top", "2.AQ2.AK2.32", "5.K54.543.54", "", kClubs, "CA"},
        {"low without the master", "2.AQ2.Q32.32", "5.K54.654.54", "", kClubs, "C2"},
        {"the top card into partner's void", "2.AQ2.Q32.32", "5.K54..5432", "", kClubs, "CQ"},
        {"the top of K-Q-J-x with the ace out", "A2.AQ2.KQJ2.32", "54.K54.54.54", "", kClubs, "CK"},
        {"the master trump held back for partner's jack", "2.AKT2.32.32", "5.J54.54.54", "", kHearts, "none"},
        {"the master trump with partner's nine", "2.AKT2.32.32", "5.954.54.54", "", kHearts, "HA"},
    };
    // The Advanced level's rules (toward partner's entry, a singleton to
    // ruff) stay out of these rows.
    const auto level = Prefs.Advanced;
    Prefs.Advanced = 0;
    for (const Case& c : cases) {
        SouthLeadsAsDeclarer("4h", c.South, c.North, c.Played);
        // The start of play counts the side's losers and marks the suits
        // with a loser and no ace.
        NoAceLoserSuits = {};
        CountSideLosers();
        CurSuit = c.Suit;
        ChosenSuit = 0;
        ChosenCardIdx = 0;
        bool done = false;
        ChooseCardInLeadSuit(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), c.Want) << c.Name;
    }
    Prefs.Advanced = level;
}

TEST(LeadSuitCard, OwnLongSuitAmongTheMarkedSuits)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Marked;  // the suits marked long with South the long hand, "SHCD"
        i32 Want;
    } cases[] = {
        {"spades only", "AK432...", "5.54.54.54", "S", kSpades},
        {"spades and hearts, no master: spades", "AK432.K32..", "5.54.54.54", "SH", kSpades},
        {"hearts beat partner with the master", "Q5432.A32..", "AK.54.54.54", "SH", kHearts},
        {"a held suit not marked", "Q5432.A32..", "AK.54.54.54", "S", 0},
        {"spades and diamonds", "AK432...K2", "5.54.54.54", "SD", 0},
        {"three suits: clubs on the higher top alone", "Q5432.K32.K2.", "AK.54.Q5.54", "SHC", kClubs},
    };
    for (const Case& c : cases) {
        SouthLeadsAsDeclarer("4h", c.South, c.North);
        for (const char* m = c.Marked; *m; ++m) {
            const i32 s = static_cast<i32>(std::string(" SHCD").find(*m));
            LongSuitMarksNS.Suits[s].Marked = LongSuitMarksNS.Any = true;
            LongSuitMarksNS.Suits[s].LongSeat = kSouth;
        }
        CurSuit = kDiamonds;
        EXPECT_EQ(ChooseOwnLongSuit(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
}
