#include "tests/support/nt_init2_closing_fixture.h"

#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void SetNTInit2ClosingPos(const NTInit2ClosingPos& p, const char* contract)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    SouthLeadsAsDeclarer(contract, p.South, p.North, p.Played, 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = p.Tricks;
    PlayCounts.TricksNS = p.Tricks;
    LeadCard = TCardRec{};
    LeadCard.Suit = p.Led;
    LeadCard.Rank = kTwo;
    CurSuit = p.Led;
    OpeningLd = TOpeningLdRec{};
    AllTricks = TAllTricks{};
    LongFitSuit = 0;
    LongSuitNT = 0;
    Prefs.Advanced = 1;
    PlanSuits[0] = p.Plan;
    PlanActiveF = p.Plan != 0;
    if (p.Memos) p.Memos();
    if (IsSuit(p.Plan)) ChosenSuit = p.Plan;
}

void RunNTInit2ClosingRows(NTInit2Group group, const NTInit2ClosingPos* rows, std::size_t n, const char* contract)
{
    for (std::size_t i = 0; i < n; ++i) {
        const NTInit2ClosingPos& p = rows[i];
        SCOPED_TRACE(p.Name);
        SetNTInit2ClosingPos(p, contract);
        TNTInit2Frame f;
        LoadNTInit2Frame(f);
        bool done = false;
        group(done, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), p.Want);
        if (p.PlanAfter >= 0) {
            EXPECT_EQ(PlanSuits[0], p.PlanAfter);
        }
    }
}

AdvancedLevelKept::AdvancedLevelKept() : saved_(Prefs.Advanced) {}
AdvancedLevelKept::~AdvancedLevelKept() { Prefs.Advanced = saved_; }

} // namespace kestrix::test
