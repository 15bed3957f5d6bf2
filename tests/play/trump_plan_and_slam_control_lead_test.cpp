#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/notrump/entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "tests/support/lead_cascade_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Outcome {
    std::string Card;
    CascadeStep Step;
};

// North declares spades and leads after `tricks` tricks (the last one led
// with the ace of diamonds); South is the dummy. `trumpsGone` of the
// opponents' highest trumps went to East.
Outcome RunBlock(CascadeStep (*block)(bool&, TLeadFacts&), const char* contract, i32 tricks, const char* north,
            const char* south, i32 trumpsGone = 0)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kDiamonds, false);
    TLeadFacts f = CascadeFacts();
    bool done = false;
    const CascadeStep step = block(done, f);
    return {NorthChoice(done), step};
}

} // namespace

// The trump-plan block holds the plan on entry. At a small slam with nine
// solid trumps, the leader's own seven-card side suit without its master is
// led from the bottom and planned; when no rule of the block leads, the lead
// goes to the closing rules with the plan held. Without the block the
// middle trump-plan rules follow and the cascade goes on.
TEST(TrumpPlanBlock, LongSideSuitPlannedOrThePlanHeld)
{
    struct Case {
        const char* Name;
        const char* North;
        bool TrumpLed;
        const char* Want;
        CascadeStep Step;
        bool Held;
    } cases[] = {
        {"seven hearts to the king", "AKQ.KJ65432.2.2", false, "H2", CascadeStep::Next, false},
        {"seven hearts to the ace", "AKQ.AJ65432.2.2", false, "none", CascadeStep::ToClosing, true},
        {"six hearts", "AKQ.KJ6543.32.2", false, "none", CascadeStep::ToClosing, true},
        {"a trump led to the dummy: no block", "AKQ.KJ65432.2.2", true, "none", CascadeStep::Next, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TrumpLedF = c.TrumpLed;
        const Outcome o = RunBlock(TrumpPlanBlock, "6s", 1, c.North, "JT9854.7.54.54");
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(o.Step, c.Step);
        EXPECT_EQ(PlanHoldF, c.Held);
        if (o.Card == "H2") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
    TrumpLedF = false;
}

// While only the opponents have played trumps the plan is held and the
// lead goes to the closing rules; a trump of the side's own lets the rules
// go on, here to a low card toward partner's bare king in an untouched
// suit when the leader holds no master.
TEST(SlamTrumpControlCashing, PlanHeldWhileOnlyTheOpponentsTrumped)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* PlayedHeart;  // by East, "" for none
        const char* Want;
        CascadeStep Step;
    } cases[] = {
        {"East has trumped", "Q32.T32.432.432", "J54.K5.765.765", 1, "", "none", CascadeStep::ToClosing},
        {"no trump gone: toward partner's K-x", "Q32.T32.432.432", "J54.K5.765.765", 0, "", "H2", CascadeStep::Next},
        {"the leader's jack over partner's K-x", "Q32.J32.432.432", "T54.K5.765.765", 0, "", "none", CascadeStep::Next},
        {"a heart gone", "Q32.T32.432.432", "J54.K5.765.765", 0, "9", "none", CascadeStep::Next},
        {"a master club with the leader", "Q32.T32.A32.432", "J54.K5.765.765", 0, "", "none", CascadeStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlanHoldF = false;
        NorthToLeadAfterAce("4s", 1, c.North, c.South, "...", c.TrumpsGone, kDiamonds, false);
        if (c.PlayedHeart[0] != 0) {
            PlayedCards[kHearts][1] = TCardRec{kNine, kHearts};
            PlayedCards[kHearts][1].Seat = kEast;
        }
        TLeadFacts f = CascadeFacts();
        bool done = false;
        const CascadeStep step = SlamTrumpControlCashing(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(step, c.Step);
        EXPECT_EQ(PlanHoldF, c.Step == CascadeStep::ToClosing);
    }
}

// A ten-card trump fit at a slam where the leader's trumps are low and
// partner holds the ten fourth: the leader's lowest trump.
TEST(SlamTrumpControlCashing, LowTrumpFromShortWeakTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"partner's A-K-J-10 fourth", "AKJT32.2.2.2", "S8"},
        {"partner's ten fifth", "AKJ932.2.2.2", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("6s", 1, "98.KQ2.KQ2.KQ32", c.South, "...", 0, kDiamonds, false);
        // Below the Advanced level, so that no cashing rule follows.
        Prefs.Advanced = 0;
        TLeadFacts f = CascadeFacts();
        bool done = false;
        EXPECT_EQ(SlamTrumpControlCashing(done, f), CascadeStep::Next);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// The two holding finders these blocks ask: A-Q-x opposite a low doubleton
// with the king and jack out, and a bare K-x in either hand (partner's only
// under the leader's ten or lower).
TEST(TrumpPlanBlock, HoldingFindersOfTheBlocks)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* North;
        const char* South;
        i32 Want;
    } cases[] = {
        {"A-Q-x opposite x-x", FindAQxSuitPartnerDoubleton, "32.AQ2.32.32", "54.54.54.54", kHearts},
        {"A-Q-10 opposite x-x", FindAQxSuitPartnerDoubleton, "32.AQT.32.32", "54.54.54.54", 0},
        {"A-Q-x opposite J-x", FindAQxSuitPartnerDoubleton, "32.AQ2.32.32", "54.J4.54.54", 0},
        {"A-Q-x opposite x-x-x", FindAQxSuitPartnerDoubleton, "32.AQ2.32.32", "54.654.54.54", 0},
        {"the leader's K-x", FindKxDoubletonSuit, "32.K2.432.32", "54.654.54.54", kHearts},
        {"the leader's K-J", FindKxDoubletonSuit, "32.KJ.432.32", "54.654.54.54", 0},
        {"partner's K-x under the ten", FindKxDoubletonSuit, "32.T2.432.32", "54.K5.54.54", kHearts},
        {"partner's K-x under the jack", FindKxDoubletonSuit, "32.J2.432.32", "54.K5.54.54", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 1, c.North, c.South, "...", 0, kDiamonds, false);
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
