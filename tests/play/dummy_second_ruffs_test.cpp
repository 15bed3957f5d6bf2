#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* Call;
    const char* North;  // the dummy
    const char* East;
    const char* South;  // the declarer, fourth to play
    const char* West;
    const char* Lead;   // West's
    i32 WeakSuit;       // the side's short weak suit, 0 for none
    const char* Want;
};

void SetUpTrick(const Case& c, TDummySecondFacts& f)
{
    SetTable({c.Call, kSouth, {c.North, c.East, c.South, c.West}, "", {{kWest, c.Lead}}, kNorth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kNorth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = false;
    ShortWeakSuit = c.WeakSuit;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    f.Partner = kSouth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.MoreTrumps = SuitContract && SideHasMoreTrumps();
    f.TrumpsCounted = TrumpsAllAccounted();
    CurSuit = f.LedSuit;
}

// The second stage's list after the gate, run on its own.
std::string RuffRulesCard(const Case& c)
{
    TDummySecondFacts f;
    SetUpTrick(c, f);
    bool done = false;
    if (!DummySecondRuffRules(done, f)) return "no rule";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DummySecondRuffRules, VoidDummyRuffsOrDiscards)
{
    const Case cases[] = {
        // The king led into the declarer's A-x-x at a six-level contract:
        // the dummy ruffs with its lowest trump.
        {"low ruff of the led king in a slam", "6s", "KJ32..AKQ5.5432", "9.QJT9.J932.JT9", "AQT54.A32.T.AKQ",
         "876.87654.84.6", "HK", 0, "S2"},
        // The same at the four level: no ruff, the dummy discards instead.
        {"discard below the slam", "4s", "KJ32..AKQ5.5432", "9.QJT9.J932.JT9", "AQT54.A32.T.AKQ",
         "876.87654.84.6", "HK", 0, "discard"},
    };
    for (const Case& c : cases) {
        const std::string got = RuffRulesCard(c);
        if (std::string(c.Want) == "discard") {
            ASSERT_EQ(got.size(), 2u) << c.Name << ": " << got;
            EXPECT_NE(got[0], 'S') << c.Name;
            EXPECT_NE(got[0], 'H') << c.Name;
        } else {
            EXPECT_EQ(got, c.Want) << c.Name;
        }
    }
}

TEST(DummySecondRuffRules, ShortWeakSuitLed)
{
    const Case cases[] = {
        // A-Q-x opposite the declarer's J-x, the king not yet played: the
        // queen.
        {"queen from ace-queen", "4s", "KJ32.AQ3.AKQ5.54", "9.KT98.J932.JT9", "AQT54.J2.T4.AKQ", "876.764.876.876",
         "H5", kHearts, "HQ"},
        // In a slam during the first tricks the ace goes up instead.
        {"ace in a slam", "6s", "KJ32.AQ3.AKQ5.54", "9.KT98.J932.JT9", "AQT54.J2.T4.AKQ", "876.764.876.876", "H5",
         kHearts, "HA"},
        // Not the side's short weak suit: none of these rules.
        {"another suit", "4s", "KJ32.AQ3.AKQ5.54", "9.KT98.J932.JT9", "AQT54.J2.T4.AKQ", "876.764.876.876", "H5",
         kClubs, "no rule"},
    };
    for (const Case& c : cases) EXPECT_EQ(RuffRulesCard(c), c.Want) << c.Name;
}

TEST(DummySecondRuffRules, DeclarersShortHoldingUnderTheAce)
{
    const Case cases[] = {
        // The declarer's low singleton: the dummy's ace wins at once.
        {"ace over a low singleton", "4s", "KJ32.A43.AKQ5.54", "9.KQ98.J932.JT9", "AQT54.5.T4.AKQ2", "876.JT62.876.876",
         "H7", 0, "HA"},
        // The declarer void with trumps and the dummy's A-x-x: the follow
        // rules choose the card.
        {"declarer void, follow rules", "4s", "KJ32.A43.AKQ5.54", "9.KQ98.J932.JT9", "AQT54..T4.AKQ32",
         "876.JT652.87.876", "H7", 0, "follow"},
        // A doubleton with the declarer: none of these rules.
        {"declarer's doubleton", "4s", "KJ32.A43.AKQ5.54", "9.KQ98.J932.JT9", "AQT54.T5.T4.AKQ", "876.J62.876.876",
         "H7", 0, "no rule"},
    };
    for (const Case& c : cases) {
        const std::string got = RuffRulesCard(c);
        if (std::string(c.Want) == "follow") {
            EXPECT_EQ(got.substr(0, 1), "H") << c.Name << ": " << got;
        } else {
            EXPECT_EQ(got, c.Want) << c.Name;
        }
    }
}

TEST(DummySecondOpeningRules, TopUnderTheDeclarersTopHonours)
{
    const Case c{"king under the declarer's ace-queen", "4s", "KJ32.KJ2.AKQ5.54", "9.T98.J932.JT9", "AQT54.AQ43.T4.AK",
                 "876.65.876.876", "H7", 0, ""};
    TDummySecondFacts f;
    SetUpTrick(c, f);
    DummyShape.SpadeLen = 4;
    bool done = false;
    EXPECT_TRUE(DummySecondOpeningRules(done, f));
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "HK");

    // With the dummy dealt only two trumps the rule keeps out.
    SetUpTrick(c, f);
    DummyShape.SpadeLen = 2;
    done = false;
    EXPECT_FALSE(DummySecondOpeningRules(done, f));
    EXPECT_FALSE(done);
}

TEST(DummySecondRuffRules, ClosingRuleKeepsTheLowestCard)
{
    const Case c{"king third over the declarer's low cards", "4s", "KJ3.K75.AKQ5.54", "92.AJT9.J932.JT9",
                 "AQT54.432.T4.AKQ", "876.Q8.876.876", "H6", kHearts, ""};
    // No row fits: the dummy's lowest card, whatever the later rules hold.
    EXPECT_EQ(RuffRulesCard(c), "H5");
    // The rule belongs to the advanced level; below it nothing here fires.
    TDummySecondFacts f;
    SetUpTrick(c, f);
    Prefs.Advanced = 0;
    bool done = false;
    EXPECT_FALSE(DummySecondRuffRules(done, f));
    Prefs.Advanced = 1;
}

TEST(DummySecondRuffRules, PartnerBeatsAHighLeadOnlyFromTheTenUp)
{
    struct {
        const char* Name;
        const char* Lead;
        bool Want;
    } cases[] = {
        {"ten led under the declarer's queen", "HT", true},
        {"nine led: not a high lead", "H9", false},
        {"king led over the declarer's queen", "HK", false},
    };
    for (const auto& k : cases) {
        const Case c{k.Name, "4s", "KJ3.K75.AKQ5.54", "92.AJ.J932.JT9", "AQT54.Q32.T4.AKQ", "876.864.876.876",
                     k.Lead, 0, ""};
        TDummySecondFacts f;
        SetUpTrick(c, f);
        EXPECT_EQ(PartnerBeatsHighLead(), k.Want) << k.Name;
    }
}
