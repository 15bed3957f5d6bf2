#include "tests/support/dummy_third_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/dummy_third_hand.h"

namespace kestrix::test {

namespace {

void ClearPlanMemory()
{
    PlanSuits = {};
    PlanActiveF = PlanKeepF = PlanHoldF = PlanLeadF = false;
    FollowUpLead = TFollowUpLeadRec{};
    LeadPlan = TLeadPlanRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = RuffPlanF = false;
    RuffPlanSuit = 0;
    ShortWeakSuit = 0;
    ChosenSuit = 0;
}

DummyThirdFacts FactsFromTable()
{
    DummyThirdFacts f;
    f.LedSuit = CurrentTrick[1].Suit;
    f.TricksDone = CardsPlayedByCurSeat();
    f.Trump = DealState.TrumpSuit;
    f.Partner = PartnerOf(CurSeat);
    f.TrumpsCounted = TrumpsAllAccounted();
    CurSuit = f.LedSuit;
    f.LedSuitSideLong = IsCurSuitSideLong();
    OppFirstBid(f.OppsFirstBid);
    return f;
}

} // namespace

void RunDummyThirdCases(const std::vector<DummyThirdCase>& cases, DummyThirdGroup group)
{
    for (const DummyThirdCase& c : cases) {
        SetTable(c.T);
        ClearPlanMemory();
        DummyThirdFacts f = FactsFromTable();
        if (c.Setup) c.Setup(f);
        CurSuit = f.LedSuit;
        FindLowestWinningCd(false);
        CurCardIdx = 0;
        bool done = false;
        group(done, f);
        const std::string want = c.Want;
        if (want == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else if (want == "*") {
            EXPECT_TRUE(done) << c.Name;
        } else if (want[0] == '!') {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_NE(CursorCardText(), want.substr(1)) << c.Name;
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), want) << c.Name;
        }
    }
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

} // namespace kestrix::test
