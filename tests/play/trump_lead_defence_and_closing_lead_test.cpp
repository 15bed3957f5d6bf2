// The trump leads of the second group and the closing rule, called
// directly with the values the chain takes on entry. South declares four
// spades; North, the dummy, is on lead after winning the last trick with
// the ace of clubs.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/trump_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void DummyNorthToLead(const char* north, const char* south, i32 trumpsGone)
{
    NorthToLeadAfterAce("4s", 3, north, south, "...", trumpsGone, kClubs, false);
    SetContract("4s", kSouth);
    DeriveStartOfPlay();
    SeatToPlay(kNorth);
    SavedSeat = kNorth;
}

TTrumpLeadFacts TrumpLeadFactsNow()
{
    TTrumpLeadFacts f;
    f.Partner = PartnerSeat();
    f.Trumps = DealState.TrumpSuit;
    CurSuit = f.Trumps;
    f.IsDecl = IsDeclarer();
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.Played = CardsPlayedByCurSeat();
    return f;
}

} // namespace

// The dummy's trump leads: the lowest trump under its king just over the
// declarer's queen with a gap below; the top trump while two trumps are
// out; the lowest trump once the opponents' trumps are all gone.
TEST(TrumpLeadSecondGroup, DummysSideTrumpLeads)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Gone;
        const char* Want;
    } cases[] = {
        {"king over partner's queen, a gap below it: the lowest", "K65.432.5432.432", "QJ32.765.876.765", 0, "S5"},
        {"two trumps out: the top trump", "AK5.432.5432.432", "J432.765.876.765", 4, "SA"},
        {"the opponents' trumps all gone: the lowest", "Q65.432.5432.432", "AKJ2.765.876.765", 6, "S5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DummyNorthToLead(c.North, c.South, c.Gone);
        TTrumpLeadFacts f = TrumpLeadFactsNow();
        ASSERT_FALSE(f.IsDecl);
        bool done = false;
        TrumpLeadSecondGroup(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        TrumpLeadClosingRule(done, f);
        EXPECT_TRUE(RuffPlanF) << "a decided trump lead keeps the ruffing plan";
    }
}
