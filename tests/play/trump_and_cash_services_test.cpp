#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/notrump/trump_and_cash_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy; the
// opponents' hands are empty.
void Side(const char* south, const char* north)
{
    SouthLeadsAsDeclarer("4s", south, north);
    LeadPlan = TLeadPlanRec{};
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Suit = 2;
}

} // namespace

TEST(TrumpAndCashServices, EachTestAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"A-Q of trumps, partner's diamond ace", AQTrumpsPartnerEntry, "AQ32.A2.43.2", "654.3.65.A3", true},
        {"A-K-Q of trumps", AQTrumpsPartnerEntry, "AKQ2.A2.43.2", "654.3.65.A3", false},
        {"the ace of the opening lead's suit, partner a singleton", OpeningLdSuitCovered, "32.A2.43.2", "54.3.65.3", true},
        {"partner holds two", OpeningLdSuitCovered, "32.A2.43.2", "54.32.65.3", false},
        {"partner void with trumps", OpeningLdSuitCovered, "32.52.43.2", "54..65.3", true},
        {"the jack third of a side suit, partner short", PlanSideSuitJackThird, "AK32.KQJ.43.2", "54.32.65.3", true},
        {"partner holds the ace", PlanSideSuitJackThird, "AK32.KQJ.43.2", "54.A3.65.3", false},
        // The leader's top trump is weighed against partner's lowest: the
        // ace over a low one does not stop the plan, a bare ace does.
        {"partner's A-x of trumps under the king", PlanSideSuitJackThird, "K32.KQJ.43.2", "A4.32.65.3", true},
        {"partner's lowest trump is higher", PlanSideSuitJackThird, "K32.KQJ.43.2", "A.32.65.3", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        CurSuit = 4;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
    Side("AK32.KQJ.43.2", "54.32.65.3");
    ASSERT_TRUE(PlanSideSuitJackThird());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(LeadPlan.DeclSuit, 2);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
}

TEST(TrumpAndCashServices, LengthsInTheCurrentSuit)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        bool Want;
        i32 Slot;  // ChosenCardIdx when true
    } cases[] = {
        {"partner's Q-x-x against K-x", PartnerLengthUnderLeaderTop, "32.K2.43.2", "54.Q43.65.3", true, -1},
        {"partner's bare queen", PartnerLengthUnderLeaderTop, "32.K2.43.2", "54.Q.65.3", false, -1},
        {"low toward partner's king", LeadLowToPartnerOrTopTen, "32.852.43.2", "54.K3.65.3", true, 3},
        {"the top of K-10-x", LeadLowToPartnerOrTopTen, "32.KT2.43.2", "54.93.65.3", true, 1},
        {"neither", LeadLowToPartnerOrTopTen, "32.T82.43.2", "54.93.65.3", false, -1},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        CurSuit = 2;
        ChosenSuit = 2;
        ChosenCardIdx = -1;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 2) << c.Name;
        if (c.Want) {
            EXPECT_EQ(ChosenCardIdx, c.Slot) << c.Name;
        }
    }
}
