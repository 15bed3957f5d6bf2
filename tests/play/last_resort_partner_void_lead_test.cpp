// The last-resort leads' late trump leads and the block for a side suit
// partner is void in, called directly after the entry facts are taken as
// the chain's first block takes them. South declares spades and is on
// lead, North is the dummy; the opponents' hands are empty, so their cards
// are only the ones neither played nor in the side's hands.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SouthOnLead(const char* south, const char* north, const char* played, i32 tricks, const char* call = "4s")
{
    LastResortPosition(south, north, played, tricks, call);
}

TLastLeadFacts EntryFacts() { return LastResortEntryFacts(); }

struct Outcome {
    std::string Lead;
    LastStep Step;
};

Outcome RunStretch()
{
    TLastLeadFacts f = EntryFacts();
    bool decided = false;
    const LastStep step = LateTrumpLeadsPartnerVoid(decided, f);
    return {ChosenLeadOf(kSouth, decided), step};
}

} // namespace

TEST(LastResortPartnerVoidLeads, RulesEachOnTheirPosition)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Tricks;
        const char* Expected;
        LastStep Step;
    } cases[] = {
        // One trump out, the club ace the master of the suit led last.
        {"the jack second in trumps: the top trump draws the last one", "AJ.32.A2.32", "3.AK54.K54.K54", "KQT987654",
         5, "SA", LastStep::Next},
        {"the ten second: no trump lead", "AT.32.A2.32", "3.AK54.K54.K54", "KQJ987654", 5, "none", LastStep::Next},
        // North is void in diamonds; the trumps are drawn.
        {"partner holds every suit the leader holds: the block does not start", "2.32.32.32", "3.AK5.AK4.54",
         "AKQJT987654", 6, "none", LastStep::Next},
        {"early in the play: the diamond ace cashed", "2.32.32.A2", "3.AK5.AK4.", "AKQJT987654", 5, "DA",
         LastStep::PastCurrentSuitBlock},
        {"early in the play, no master: nothing, the block left", "2.32.32.32", "3.AK5.AK4.", "AKQJT987654", 5, "none",
         LastStep::PastCurrentSuitBlock},
        // South has no trump and only hearts and clubs, North ruffs both.
        {"trumpless leader: low in the first suit", ".432.5432.", "AKQ76...32", "JT98", 6, "H2",
         LastStep::PastCurrentSuitBlock},
        {"more hearts gone than clubs: low club", ".432.5432.", "AKQ76...32", "JT98.AKQ", 6, "C2",
         LastStep::PastCurrentSuitBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.South, c.North, c.Played, c.Tricks);
        const Outcome o = RunStretch();
        EXPECT_EQ(o.Lead, c.Expected);
        EXPECT_EQ(o.Step, c.Step);
    }
}

TEST(LastResortPartnerVoidLeads, TrumplessLeaderSwitchesAwayFromASuitAnOpponentLeft)
{
    // Equal counts played in the two suits: the first, unless an opponent
    // has shown out of it and of the other none has.
    struct Case {
        const char* Name;
        i32 OutSeat;
        i32 OutSuit;
        const char* Expected;
    } cases[] = {
        {"no one out", 0, 0, "H2"},
        {"East out of hearts", kEast, kHearts, "C2"},
        {"West out of clubs", kWest, kClubs, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(".432.5432.", "AKQ76...32", "JT98.A.A", 6);
        if (c.OutSeat != 0) ShowedOutOf(c.OutSeat, c.OutSuit) = true;
        EXPECT_EQ(RunStretch().Lead, c.Expected);
    }
}

TEST(LastResortPartnerVoidLeads, DefaultPlayInTheVoidSuitStandsOrWaits)
{
    // Trick 8 of a part score with the trumps drawn: the pick in diamonds
    // waits while the long club fit still has its run, and decides in game.
    struct Case {
        const char* Name;
        const char* Call;
        bool Decided;
    } cases[] = {
        {"three spades: the pick waits", "3s", false},
        {"four spades: the pick stands", "4s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("2.3.5432.32", "3.K.AKQJ6.", "AKQJT987654.AQJT98", 7, c.Call);
        ASSERT_EQ(LongFitSuit, kClubs);
        TLastLeadFacts f = EntryFacts();
        bool decided = false;
        EXPECT_EQ(LateTrumpLeadsPartnerVoid(decided, f), LastStep::PastCurrentSuitBlock);
        EXPECT_EQ(decided, c.Decided);
        EXPECT_EQ(ChosenSuit, kDiamonds);
        EXPECT_TRUE(RankOf(kSouth, kDiamonds, ChosenCardIdx) != 0);
    }
}

TEST(LastResortPartnerVoidLeads, MasterLongSuitPartnerIsVoidIn)
{
    // Hearts: South A-K-Q, eight gone, North void; one trump still out.
    struct Case {
        const char* Name;
        bool Marked;
        const char* Played;
        const char* North;
        i32 OutSeat;
        bool Found;
    } cases[] = {
        {"found", true, "KQJT98765.JT987654", "3..AK4.54", 0, true},
        {"not marked long", false, "KQJT98765.JT987654", "3..AK4.54", 0, false},
        {"only seven gone", true, "KQJT98765.JT98765", "3..AK4.54", 0, false},
        {"partner holds a heart", true, "KQJT98765.JT987654", "3.3.AK4.54", 0, false},
        {"an opponent out of hearts", true, "KQJT98765.JT987654", "3..AK4.54", kWest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("A2.AKQ.32.32", c.North, c.Played, 8);
        LongSuitMarksNS.Suits[kHearts].Marked = c.Marked;
        LongSuitMarksNS.Any = c.Marked;
        if (c.OutSeat != 0) ShowedOutOf(c.OutSeat, kHearts) = true;
        ChosenSuit = 0;
        EXPECT_EQ(FindMasterLongSuitPartnerVoid(), c.Found);
        if (c.Found) {
            EXPECT_EQ(ChosenSuit, kHearts);
            // With the hearts the plan suit, the late trump rule leads low there.
            PlanSuits[0] = kHearts;
            EXPECT_EQ(RunStretch().Lead, "HQ");
        }
    }
}
