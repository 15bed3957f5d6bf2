// The last-resort leads' run of single holdings, called directly with the
// entry facts: a decided lead passes the long-fit rules to the chain's last
// rules. South declares and is on lead, North is the dummy; the trumps are
// drawn in every position.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/late_short_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(LastResortSingleHoldingLeads, RulesEachOnTheirPosition)
{
    const auto saved = Prefs.Advanced;
    Prefs.Advanced = 0;
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        const char* Expected;
    } cases[] = {
        // A heart singleton, the ace and king out, the queen and jack gone.
        {"singleton under the missing ace and king", "4s", "2.5.32.32", "3.9876.54.54", "AKQJT987654.QJ", "H5"},
        {"the heart jack still out", "4s", "2.5.32.32", "3.9876.54.54", "AKQJT987654.Q", "none"},
        // A small slam, trumps the long fit: A-K opposite a singleton.
        {"A-K opposite partner's singleton: the ace", "6s", "32.AK.32.32", "AK54.5.54.54", "QJT9876", "HA"},
        {"the singleton opposite partner's A-K: the singleton", "6s", "32.5.32.32", "AK54.AK.54.54", "QJT9876", "H5"},
        {"A-K opposite a singleton in four spades", "4s", "32.AK.32.32", "AK54.5.54.54", "QJT9876", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 6, c.Call);
        TLastLeadFacts f = LastResortEntryFacts();
        ASSERT_TRUE(f.TrumpsGone);
        bool decided = false;
        const LastStep step = DummyFinessesShortSuits(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_EQ(step, decided ? LastStep::ToFinalRules : LastStep::Next);
    }
    Prefs.Advanced = saved;
}

TEST(LastResortSingleHoldingLeads, FindersOfTrumpHonoursAndKingSuits)
{
    struct Case {
        const char* Name;
        bool (*Finder)();
        const char* South;
        const char* North;
        const char* Played;
        bool Found;
        i32 Suit;
        i32 Slot;  // ChosenCardIdx when the finder names a card, else 0
    } cases[] = {
        {"the lowest trump of the ten or higher", ChooseLowTrumpHonour, "AKJT2.5.32.3", "3.A76.54.54", "", true, kSpades, 4},
        {"no trump honour below the top", ChooseLowTrumpHonour, "A9432.5.32.3", "3.A76.54.54", "", false, 0, 0},
        {"the king of hearts over partner's low ones", PlanLeadTowardKingViaTrump, "32.K5.32.32", "AQ.J76.54.54", "", true,
         kSpades, 0},
        {"the heart ace gone", PlanLeadTowardKingViaTrump, "32.K5.32.32", "AQ.J76.54.54", ".A", false, 0, 0},
        {"the leader's lowest trump over partner's", PlanLeadTowardKingViaTrump, "QJ.K5.32.32", "32.J76.54.54", "", false, 0,
         0},
        {"A-K-x opposite x-x-x, the queen out", FindShortTwoWinnerSuitQueenOut, "2.AK3.32.32", "3.754.54.54", "", true, kHearts,
         0},
        {"seven together", FindShortTwoWinnerSuitQueenOut, "2.AK32.32.3", "3.754.54.54", "", false, 0, 0},
        {"a side king", FindSideKingOrAceSuit, "2.5.K2.32", "3.754.54.54", "", true, kClubs, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 6);
        CurSuit = kClubs;
        ChosenSuit = ChosenCardIdx = 0;
        LeadPlan = TLeadPlanRec{};
        EXPECT_EQ(c.Finder(), c.Found);
        EXPECT_EQ(CurSuit, kClubs);
        if (!c.Found) continue;
        EXPECT_EQ(ChosenSuit, c.Suit);
        if (c.Slot != 0) {
            EXPECT_EQ(ChosenCardIdx, c.Slot);
        }
        if (c.Finder == PlanLeadTowardKingViaTrump) {
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
        }
    }
}
