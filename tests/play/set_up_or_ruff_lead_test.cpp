// The declaring side's late leads: setting up a side suit, leading toward
// partner's two-suiter, cashing before partner ruffs and leading partner's
// ruffing suit. North declares spades with South as the dummy and leads
// after winning every trick so far, the last with the ace of clubs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    i32 Tricks;
    const char* North;
    const char* South;
    void (*Adjust)();
    const char* Want;
};

// Cards of `suit` gone, from the top, beside the ace of clubs already out.
void PlayedFromTop(i32 suit, std::initializer_list<i32> ranks)
{
    i32 k = 1;
    while (PlayedCards[suit][k].Rank != 0) ++k;
    for (i32 r : ranks) {
        PlayedCards[suit][k] = TCardRec{r, suit};
        PlayedCards[suit][k++].Seat = kEast;
    }
}

void EightClubsGone() { PlayedFromTop(3, {kQueen, kJack, kTen, kNine, kEight, kSeven, kSix}); }
void EastOutOfHearts() { EightClubsGone(); ShowedOutOf(kEast, 2) = true; }
void TenHeartsGoneSolid()
{
    PlayedFromTop(2, {kAce, kKing, kQueen, kJack, kTen, kNine, kEight, kSeven, kSix, kFive});
    SolidTrumps = true;
}
void TenHeartsGone() { PlayedFromTop(2, {kAce, kKing, kQueen, kJack, kTen, kNine, kEight, kSeven, kSix, kFive}); }

std::string LateLead(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, "J2.4.JT9876.AKQ", 0, 3, true);
    if (r.Adjust) r.Adjust();
    bool done = false;
    SetUpOrRuffLeadRules(done);
    return NorthChoice(done);
}

TEST(SetUpOrRuffLeads, EachRuleDecidesItsLead)
{
    const Row rows[] = {
        {"set up hearts: low toward partner's jack", "4s", 7, ".KQ3.2.32", "T98.J2.4.", nullptr, "H3"},
        {"set up hearts: the king when partner has no honour", "4s", 7, ".KQ3.2.32", "T98.52.4.", nullptr, "HK"},
        {"two-suiter: the first suit while we hold the other's master late", "4s", 8, ".832.K3.", "T9...Q5",
         EightClubsGone, "H8"},
        {"two-suiter: the other suit once an opponent is out of the first", "4s", 8, ".832.K3.", "T9...Q5",
         EastOutOfHearts, "CK"},
        {"cash the equal-topped clubs before partner ruffs hearts", "7s", 6, ".32.KQ5.32", "T98..4.",
         TenHeartsGoneSolid, "CK"},
        {"without solid trumps partner's ruffing suit comes first", "7s", 6, ".32.KQ5.32", "T98..4.", TenHeartsGone,
         "H2"},
        {"partner's ruffing suit: low", "4s", 7, "2.876.54.", "J9..J9.T98", nullptr, "H6"},
        {"before the seventh trick nothing is decided", "4s", 5, "2.876.54.", "J9..J9.T98", nullptr, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(LateLead(r), r.Want);
    }
}

// The cashing rule plans the suit it leads.
TEST(SetUpOrRuffLeads, CashingBeforePartnersRuffPlansTheSuit)
{
    const Row r{"", "7s", 6, ".32.KQ5.32", "T98..4.", TenHeartsGoneSolid, "CK"};
    EXPECT_EQ(LateLead(r), "CK");
    EXPECT_EQ(PlanSuits[0], 3);
    EXPECT_TRUE(PlanActiveF);
}

} // namespace
