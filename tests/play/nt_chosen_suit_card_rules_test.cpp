// The declaring side's card once a chain has put spades into ChosenSuit:
// South declares three notrump and is on lead, North the dummy; the last
// trick was won in hearts.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(NTChosenSuitCardRules, SpadeRows)
{
    enum Plan { None, OwnMarked, PartnersMarkedHearts };
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        Plan Memo;
        const char* Want;
    } cases[] = {
        {"partner longer, CurSeat's jack or better: the top", "KJ2.432.5432.432", "Q543.765.876.765", None, "SK"},
        {"CurSeat's own marked plan in the suit: low", "KJ2.432.5432.432", "Q543.765.876.765", OwnMarked, "S2"},
        {"partner's marked plan with hearts planned: a heart instead", "KJ2.432.5432.432", "Q543.765.876.765", PartnersMarkedHearts,
         "H2"},
        {"the ten-nine under partner's A-Q-J: the top", "T92.432.5432.432", "AQJ4.765.876.765", None, "ST"},
        {"dealt eight fifth with a way back: the top", "KQJT8.A2.432.32", "32.7654.765.7654", None, "SK"},
        {"dealt nine fifth: low", "KQJT9.A2.432.32", "32.7654.765.7654", None, "S9"},
        {"dealt jack third, no way to partner: the top", "KQJ2.432.5432.43", "43.765.876.76543", None, "SK"},
        {"dealt jack third with the heart ace outside: low", "KQJ2.A32.5432.43", "43.765.876.76543", None, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        LeadCard.Suit = kHearts;
        HCP = 10;
        LeadPlan = TLeadPlanRec{};
        PlanSuits = {};
        if (c.Memo == OwnMarked) SetDeclarerLeadPlan(kSouth, kSpades, true);
        if (c.Memo == PartnersMarkedHearts) {
            SetDeclarerLeadPlan(kNorth, kSpades, true);
            PlanSuits[0] = kHearts;
        }
        CurSuit = kSpades;
        ChosenSuit = kSpades;
        ChosenCardIdx = 0;
        bool done = false;
        ChosenSuitLeadCardRules(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), c.Want);
    }
}
