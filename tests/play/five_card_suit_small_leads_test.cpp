// The small lead procedure of the leader's second five-card suit, past its
// first tests: the singleton that is the only way to partner, and a long
// fit headed by the side's ace made the plan. North declares four spades
// and leads at trick 2; South is the dummy. Hands read spades, hearts,
// clubs, diamonds.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/singleton_is_partner_only_entry.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* North;
    const char* South;
    const char* Want;
};

std::string SecondSuitLead(const Case& c)
{
    NorthToLeadAfterAce("4s", 1, c.North, c.South, "...", 0, kDiamonds, false);
    CountSuitLengths();
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    bool done = false;
    SecondFiveCardSuitRules(done);
    return NorthChoice(done);
}

} // namespace

TEST(SecondSuitLeadRules, SingletonOnlyEntryAndAceLongFit)
{
    const Case cases[] = {
        {"the bare ace of hearts, dummy's hearts without another entry: the ace", "AKQ432.A.5432.32",
         "765.K5432.876.54", "HA"},
        {"dummy holds the ace of clubs as an entry: the heart is kept", "AKQ432.A.5432.32", "765.K5432.A76.54",
         "!HA"},
        {"the ace of a club fit of eight: the plan suit, its ace", "AKQ432.2.A5432.2", "765.8765.876.543", "CA"},
        {"the club fit of seven: no plan", "AKQ432.2.A5432.2", "765.87654.76.543", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string got = SecondSuitLead(c);
        if (c.Want[0] == '!')
            EXPECT_NE(got, std::string(c.Want + 1));
        else
            EXPECT_EQ(got, c.Want);
    }
}

TEST(SecondSuitLeadRules, SingletonIsPartnerOnlyEntryFinder)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
    } rows[] = {
        {"the bare ace opposite K-x-x-x-x", "AKQ432.A.5432.32", "765.K5432.876.54", true},
        {"a bare small heart, neither master nor touching", "AKQ432.2.A543.32", "765.K5432.876.54", false},
        {"dummy's heart only one card", "AKQ432.A.5432.32", "7654.K.87652.54", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        NorthToLeadAfterAce("4s", 1, r.North, r.South, "...", 0, kDiamonds, false);
        CountSuitLengths();
        CurSuit = kClubs;
        ChosenSuit = kDiamonds;
        EXPECT_EQ(SingletonIsPartnerOnlyEntry(), r.Found);
        EXPECT_EQ(ChosenSuit, r.Found ? kHearts : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
