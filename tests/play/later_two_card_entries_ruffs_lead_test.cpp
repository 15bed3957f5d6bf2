// The two-card plan-suit rules' entries, ruffs and honour checks, called
// directly after the entry values are taken as the cascade takes them.
// North declares spades and is on lead after winning every trick so far;
// South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Outcome {
    std::string Card;
    bool TwoCardRulesGoOn = false;
};

// North to lead with `inHand` the suit examined and `plan` the plan suit;
// `adjust` sets what earlier tricks showed.
Outcome RunGroup(const char* north, const char* south, const char* east, i32 inHand, i32 plan, void (*adjust)())
{
    NorthToLeadAfterAce("4s", 3, north, south, east, 0, inHand, false);
    MarkEstablishableSuits();
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    PlanSuits[0] = plan;
    if (adjust) adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    f.TwoCardPlanRules = true;
    CurSuit = f.SavedCurSuit;
    bool done = false;
    LaterTwoCardEntriesAndRuffs(done, f);
    return {NorthChoice(done), f.TwoCardPlanRules};
}

void PlayedInHearts(i32 rank, i32 k, i32 seat)
{
    PlayedCards[2][k] = TCardRec{rank, 2};
    PlayedCards[2][k].Seat = seat;
}

} // namespace

TEST(LaterTwoCardEntriesAndRuffs, LowTrumpTowardPartnersLoneTrump)
{
    // Trumps in hand, diamonds the plan suit, the ace and king of trumps out.
    const char* east = "AK9.AKQ.AKJ.AKQ";
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    };
    const Case cases[] = {
        {"partner's lone ten: the lowest trump", "T.654.654.8765", "S2"},
        {"partner with two trumps: not this rule", "T9.654.654.876", "none"},
        {"partner's lone eight: not this rule", "8.654.654.8765", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunGroup("Q432.32.32.5432", c.South, east, 1, 4, nullptr).Card, c.Want);
    }
}

TEST(LaterTwoCardEntriesAndRuffs, TrumpsBecomeThePlanWhenAnOpponentShowsAnHonour)
{
    // The side holds the five top trumps; hearts the plan suit, its ace
    // played by West and then the king by an opponent or by partner.
    const char* north = "AKQ2.32.5432.543";
    const char* south = "JT98.654.876.876";
    const char* east = "7.QJT9.AKQ.AKQJ";
    const Outcome shown = RunGroup(north, south, east, 4, 2, [] {
        PlayedInHearts(kAce, 1, kWest);
        PlayedInHearts(kKing, 2, kEast);
    });
    EXPECT_EQ(shown.Card, "none");
    EXPECT_FALSE(shown.TwoCardRulesGoOn) << "the group ends the two-card rules";
    EXPECT_EQ(PlanSuits[0], 1);
    EXPECT_TRUE(PlanHoldF);

    const Outcome partners = RunGroup(north, "JT98.K54.876.876", east, 4, 2, [] { PlayedInHearts(kAce, 1, kWest); });
    EXPECT_TRUE(partners.TwoCardRulesGoOn) << "no opponent has shown an honour: on to the next two-card rules";
    EXPECT_EQ(PlanSuits[0], 2);
}
