// The mid-play cascade's revision of a decided lead, called directly. North
// declares spades and is on lead after the side has won every trick (the
// last one with North's ace of clubs); South is the dummy and North's
// partner. Each case starts from a lead already decided in hearts.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The opponents' `trumpsGone` highest trumps are gone; the lead starts
// decided on North's top heart.
void NorthLeadsTopHeart(const char* contract, const std::string& north, const std::string& south, i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, 4, north, south, "...", trumpsGone, kClubs, false);
    SideSuitNote = {};
    ChosenSuit = kHearts;
    ChosenCardIdx = 1;
}

std::string Revise(bool& done)
{
    const TMidLeadFacts f = TakeMidLeadFacts();
    EXPECT_EQ(MidReviseLeadRules(done, f), MidStep::Next);
    return NorthChoice(done);
}

} // namespace

// Trumps drawn and the side's noted suit another than the one chosen: the
// decision is cancelled and the suit just won becomes the current suit.
// With the noted suit the chosen one, or none, the lead stands.
TEST(MidReviseLeadRules, NotedSuitCancelsTheDecision)
{
    struct Case {
        const char* Name;
        i32 Noted;
        bool Done;
        const char* Want;
    } cases[] = {
        {"diamonds noted: cancelled", kDiamonds, false, "none"},
        {"hearts noted: the top heart stands", kHearts, true, "HK"},
        {"nothing noted: the top heart stands", 0, true, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Eight trumps with the opponents' five gone.
        NorthLeadsTopHeart("4s", "QJ32.KQ4.J32.432", "AK54.A32.T98.AKQ", 5);
        SideSuitNote = {};
        SideSuitNote[SideOf(kNorth)] = c.Noted;
        bool done = true;
        EXPECT_EQ(Revise(done), c.Want);
        EXPECT_EQ(done, c.Done);
        if (!c.Done) {
            EXPECT_EQ(CurSuit, kClubs);
        }
    }
}

// Eight trumps untouched with partner's four headed by the A-K, both hands
// low in the suit just won: North's fourth trump, the plan held. Solid
// trumps leave the top heart. North holding only three trumps has no
// fourth: the top heart stands rather than a card from an empty slot.
TEST(MidReviseLeadRules, FourthTrumpUnderPartnersKing)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Solid;
        const char* Want;
    } cases[] = {
        {"North's four trumps: the fourth", "QJ32.KQ4.J32.432", false, "S2"},
        {"solid trumps: the top heart stays", "QJ32.KQ4.J32.432", true, "HK"},
        {"North with three trumps: no fourth to lead", "QJ3.KQ4.J32.5432", false, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsTopHeart("4s", c.North, "AK54.A32.T98.AKQ", 0);
        // The side's trump length as dealt: eight.
        SideTrumpLen = 8;
        SolidTrumps = c.Solid;
        bool done = true;
        EXPECT_EQ(Revise(done), c.Want);
        EXPECT_TRUE(done);
        EXPECT_EQ(PlanHoldF && PlanRecFlag, std::string(c.Want) == "S2");
    }
}

// Trumps drawn, partner's K-J-x-x of diamonds with the ace and queen out and
// a suit beside it where the side lacks the master: the finesse suit is
// noted and the decision reopened over North's low diamond. With the
// diamond ace gone the lead stands.
TEST(MidReviseLeadRules, KingJackFinesseReopensTheLead)
{
    for (const bool aceGone : {false, true}) {
        SCOPED_TRACE(aceGone ? "the diamond ace gone" : "the diamond ace out");
        NorthLeadsTopHeart("4s", "AK3.432.T98.5432", "QJ54.T65.AK.KJ76", 6);
        if (aceGone) PlayedCards[kDiamonds][1] = TCardRec{kAce, kDiamonds};
        FinesseSuit = 0;
        NoMasterSuit = kHearts;
        bool done = true;
        EXPECT_EQ(Revise(done), aceGone ? "H4" : "none");
        EXPECT_EQ(done, aceGone);
        EXPECT_EQ(FinesseSuit, aceGone ? 0 : kDiamonds);
        EXPECT_EQ(NoMasterSuit, aceGone ? kHearts : 0);
    }
}

// Trumps drawn and all North's trumps above partner's: with North down to
// trumps and a short heart suit headed by the queen, partner void in both,
// the top trump replaces the heart; a jack-high heart suit, or partner
// with a trump left, keeps the heart.
TEST(MidReviseLeadRules, TopTrumpWhenOurTrumpsAllBeatPartners)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"Q-x-x of hearts, partner void in both", "AKQ654.Q32..", "..KQJ54.AKQJ", 7, "SA"},
        {"J-x-x of hearts", "AKQ654.J32..", "..KQJ54.AKQJ", 7, "HJ"},
        {"partner with a low trump", "AKQ654.Q32..", "2..KQJ5.AKQJ", 6, "HQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsTopHeart("4s", c.North, c.South, c.TrumpsGone);
        RuffPlanSuit = 0;
        bool done = true;
        EXPECT_EQ(Revise(done), c.Want);
        EXPECT_EQ(RuffPlanSuit, std::string(c.Want) == "SA" ? kSpades : 0);
    }
}

// With the lead undecided nothing is revised: the suit chosen when the
// revision began is kept, whatever the rules' finders looked at.
TEST(MidReviseLeadRules, UndecidedLeadKeepsTheFirstSuit)
{
    NorthLeadsTopHeart("4s", "QJ32.KQ4.J32.432", "AK54.A32.T98.AKQ", 5);
    SideSuitNote = {};
    SideSuitNote[SideOf(kNorth)] = kDiamonds;
    bool done = false;
    Revise(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenSuit, kHearts);
}

// The last revision: a ruffing plan with trumps out turns the decided lead
// into North's lowest trump; without the plan, or with no trump left, the
// top heart stands; an undecided lead is left alone.
TEST(MidReviseLeadPlanRules, RuffingPlanLeadsTheLowestTrump)
{
    struct Case {
        const char* Name;
        const char* North;
        bool RuffPlan;
        bool Done;
        const char* Want;
    } cases[] = {
        {"a ruffing plan: the lowest trump", "QJ32.KQ4.J32.432", true, true, "S2"},
        {"no ruffing plan: the top heart", "QJ32.KQ4.J32.432", false, true, "HK"},
        {"no trump left: the top heart", ".KQ4.J32.5432876", true, true, "HK"},
        {"undecided: nothing changes", "QJ32.KQ4.J32.432", true, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsTopHeart("4s", c.North, "AK54.A32.T98.AKQ", 0);
        RuffPlanF = c.RuffPlan;
        bool done = c.Done;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidReviseLeadPlanRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// Late in the hand, North's top card of its own marked plan suit becomes
// the lowest when partner is void there and holds trumps; an unmarked plan
// or partner's hearts leave the top card.
TEST(MidReviseLeadPlanRules, LowCardInsteadOfThePlanTop)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Marked;
        const char* Want;
    } cases[] = {
        {"partner void in hearts: the lowest heart", "AK54..T987.AKQJ2", true, "H4"},
        {"the plan not marked: the top heart", "AK54..T987.AKQJ2", false, "HK"},
        {"partner holds a heart: the top heart", "AK54.2.T987.AKQJ", true, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 6, "QJ32.KQ4.J32.432", c.South, "...", 0, kClubs, false);
        ChosenSuit = kHearts;
        ChosenCardIdx = 1;
        SetDeclarerLeadPlan(kNorth, kHearts, c.Marked);
        bool done = true;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidReviseLeadPlanRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// At a small slam with trumps drawn: void in the suit just won, North's
// unmarked plan suit elsewhere replaces the decided heart with its top
// card and marks the plan used; still holding the suit just won with the
// plan there marked, North leads its lowest card of it. The other mark
// leaves the top heart.
TEST(MidReviseLeadPlanRules, SlamPlanSuitReplacesTheLead)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 PlanSuit;
        bool Marked;
        const char* Want;
    } cases[] = {
        {"void in clubs, diamonds unmarked: the top diamond", "AK32.KQ43..A5432", kDiamonds, false, "DA"},
        {"void in clubs, diamonds marked: the top heart", "AK32.KQ43..A5432", kDiamonds, true, "HK"},
        {"clubs held and marked: the lowest club", "AK32.KQ4.J32.A54", kClubs, true, "C2"},
        {"clubs held, unmarked: the top heart", "AK32.KQ4.J32.A54", kClubs, false, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsTopHeart("6s", c.North, "QJ54.J32.T987.KQ", 5);
        SetDeclarerLeadPlan(kNorth, c.PlanSuit, c.Marked);
        SuitMemo = kHearts;
        bool done = true;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidReviseLeadPlanRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(LeadPlan.DeclMark, c.Marked || std::string(c.Want) != "HK");
    }
}
