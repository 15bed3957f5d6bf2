// The last-resort leads' closing rules, called directly with the entry
// facts. South declares four spades and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/closing_lead_services.h"
#include "play/predicates/predicates.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(LastResortClosingLeads, TrumpAceInHandWithTwoTrumpsOut)
{
    // Two trumps out, South holds the trump ace: the top card of the suit
    // led last; void there, the trump ace itself.
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        i32 LedSuit;
        const char* Expected;
    } cases[] = {
        {"hearts led last: the king", "A2.K32.32.32", "KQJT987", kHearts, "HK"},
        {"diamonds led last, none left: the trump ace", "A2.K32.32.", "KQJT987", kDiamonds, "SA"},
        {"three trumps out: not this rule", "A2.K32.32.32", "KQJT98", kHearts, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, "43.A54.A54.A54", c.Played, 6, "4s", c.LedSuit);
        TLastLeadFacts f = LastResortEntryFacts();
        bool decided = false;
        EXPECT_EQ(LastResortFinalRules(decided, f), LastStep::End);
        const std::string lead = ChosenLeadOf(kSouth, decided);
        if (std::string(c.Expected) == "none") {
            EXPECT_NE(lead, "HK");
        } else {
            EXPECT_EQ(lead, c.Expected);
        }
    }
}

TEST(LastResortClosingServices, HonourTestsAndThreeCardSuits)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
        i32 Suit;  // ChosenSuit for the finders, 0 for the test of CurSuit
        bool EastOutOfHearts = false;
    } cases[] = {
        {"K-J-x-x opposite x-x: two honours", HoldsTwoHonoursInCurSuit, "2.KJ32.32.3", "3.54.54.54", "", true, 0},
        {"K-x-x-x: one honour", HoldsTwoHonoursInCurSuit, "2.K432.32.3", "3.54.54.54", "", false, 0},
        {"K-J-x opposite T-x: partner's ten second", HoldsTwoHonoursInCurSuit, "2.KJ3.32.32", "3.T4.54.54", "", true, 0},
        {"K-J-x opposite A-T: partner's ten second", HoldsTwoHonoursInCurSuit, "2.KJ3.32.32", "3.AT.54.54", "", false, 0},
        {"the queen played", HoldsTwoHonoursInCurSuit, "2.KJ32.32.3", "3.54.54.54", ".Q", false, 0},
        {"Q-x-x opposite J-x-x, the top cards out", FindThreeThreeJackHighSuit, "2.Q32.32.32", "3.J54.54.54", "", true, kHearts},
        {"the nine with partner", FindThreeThreeJackHighSuit, "2.Q32.32.32", "3.J95.54.54", "", false, 0},
        {"A-x opposite x, eight gone: two out", FindThreeCardMasterSuit, "2.A2.32.32", "3.5.54.54", ".KQJT9876", true, kHearts},
        {"an opponent out of hearts", FindThreeCardMasterSuit, "2.A2.32.32", "3.5.54.54", ".KQJT9876", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 6);
        ShowedOutOf(kEast, kHearts) = c.EastOutOfHearts;
        CurSuit = kHearts;
        ChosenSuit = 0;
        EXPECT_EQ(c.Test(), c.Want);
        if (c.Want && c.Suit != 0) {
            EXPECT_EQ(ChosenSuit, c.Suit);
        }
    }
}
