// The last-resort leads when partner is void in no side suit the leader
// holds: the rules on the current suit (the suit led last) and the trumps,
// called directly with the entry facts. South declares four spades, North
// is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/current_suit_lead_services.h"
#include "play/predicates/predicates.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string CurrentSuitLead()
{
    TLastLeadFacts f = LastResortEntryFacts();
    bool decided = false;
    EXPECT_EQ(CurrentSuitNoPartnerVoid(decided, f), LastStep::Next);
    return ChosenLeadOf(kSouth, decided);
}

} // namespace

TEST(LastResortCurrentSuitLeads, RulesEachOnTheirPosition)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 LedSuit;
        const char* Expected;
    } cases[] = {
        // Clubs led last; North holds two clubs and trumps.
        {"A-K-10 fourth: the long suit run from the top", "32.2.AKT3.32", "54.54.54.AK5", "", kClubs, "CA"},
        {"A-K-9 fourth: not run", "32.2.AK93.32", "54.54.54.AK5", "", kClubs, "none"},
        // Hearts led last; the declarer holds the master.
        {"partner with one heart: the ace cashed", "32.A32.32.32", "54.5.AK65.AK5", "KQJ", kHearts, "HA"},
        {"partner with two hearts: the ace kept", "32.A32.32.32", "54.54.AK6.AK5", "KQJ", kHearts, "none"},
        // Trumps led last, three out with the ace.
        {"Q-x-x of trumps: the queen", "Q32.432.432.32", "54.AK5.AK5.AK5", "T9876", kSpades, "SQ"},
        {"partner's queen: the lowest trump", "432.432.432.32", "Q5.AK5.AK5.AK5", "T9876", kSpades, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 6, "4s", c.LedSuit);
        EXPECT_EQ(CurrentSuitLead(), c.Expected);
    }
}

TEST(LastResortCurrentSuitServices, FindersOfShortSuitsAndThePartnerHonourPlan)
{
    struct Case {
        const char* Name;
        bool (*Finder)();
        const char* South;
        const char* North;
        const char* Played;
        bool Found;
        i32 Suit;
    } cases[] = {
        {"A-K opposite Q-J-x: five together with the jack", FindShortSideAKQSuit, "2.AK.32.32", "5.QJ3.54.54", "", true, kHearts},
        {"A-K opposite Q-x-x: no jack", FindShortSideAKQSuit, "2.AK.32.32", "5.Q43.54.54", "", false, 0},
        {"A-K-x opposite the queen: four together", FindShortSideAKQSuit, "2.AK2.32.32", "5.Q.54.54", "", false, 0},
        {"A-K doubleton opposite a singleton queen", FindShortSideAKQSuit, "2.AK.32.32", "5.Q.54.54", "", true, kHearts},
        {"K-Q doubleton over partner's singleton, the ace gone", FindShortMasterSequenceSuit, "2.KQ.32.32", "5.4.54.54", ".A",
         true, kHearts},
        {"K-J doubleton: no sequence", FindShortMasterSequenceSuit, "2.KJ.32.32", "5.4.54.54", ".A", false, 0},
        {"A-10-x opposite J-x: partner's plan", NotePartnerHonourSuitPlan, "2.AT2.32.32", "5.J4.54.54", "", true, kHearts},
        {"A-10-x opposite 9-x: no plan", NotePartnerHonourSuitPlan, "2.AT2.32.32", "5.94.54.54", "", false, 0},
        {"the king opposite x-x: partner's plan", NotePartnerHonourSuitPlan, "2.K2.32.32", "5.54.54.54", "", true, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 6);
        CurSuit = kClubs;
        ChosenSuit = 0;
        LeadPlan = TLeadPlanRec{};
        EXPECT_EQ(c.Finder(), c.Found);
        if (!c.Found) continue;
        if (c.Finder == NotePartnerHonourSuitPlan) {
            EXPECT_EQ(LeadPlan.DeclSuit, c.Suit);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_TRUE(LeadPlan.DeclMark);
        } else {
            EXPECT_EQ(ChosenSuit, c.Suit);
        }
    }
}
