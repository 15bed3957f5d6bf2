// The declaring side's further card rules in notrump, the third stage's
// second branch and the closing stage: South declares three notrump (North
// the dummy) and is on lead; the opponents' cards are out. Hearts are the
// suit the caller had in view; each row names the rule that decides it.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/further_cd_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* South;
    const char* North;
    const char* Want;
    bool Done;
};

void ClearPlans() { ClearFurtherCdPlans(); }

void RunRows(const Row* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.Name);
        SouthLeadsAsDeclarer("3t", r.South, r.North, "", 2);
        ClearPlans();
        SeatToPlay(3);
        ChosenSuit = 2;
        bool done = false;
        FurtherOffNTCdRules(done);
        EXPECT_EQ(done, r.Done);
        EXPECT_EQ(ChosenLeadOf(3, done), r.Want);
    }
}

} // namespace

TEST(FurtherCdBranchB, AceOverPartnersLowCards)
{
    const Row rows[] = {
        {"A-Q-x, partner's low singleton, no entry: the ace", "2.AQ2.32.2", "3.5.765.76", "HA", true},
        {"A-Q-x over partner's low pair: low", "2.AQ2.32.2", "3.54.765.7", "H2", true},
        {"A-Q-x, partner's ace outside: low to the entry", "2.AQ2.32.2", "A.54.765.7", "S2", true},
        {"A-x-x over low cards, nothing else: the second card", "2.A32.32.2", "3.54.765.7", "H3", true},
    };
    RunRows(rows, std::size(rows));
}

TEST(FurtherCdClosing, PartsAAndB)
{
    const Row rows[] = {
        {"A-Q-J over partner's longer ten-high suit, no entry: the third card", "2.AQJ.32.2", "3.T5432.76.7", "HJ",
         true},
        {"the top above partner's, partner not longer: low or top in the suit in view", "432.K32.432.4",
         "765.765.765.7", "H2", true},
    };
    RunRows(rows, std::size(rows));
}
