// The suit tests the safety plays and the further card rules ask: South
// declares (North the dummy) and is on lead; the opponents' cards are out.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/find_ace_suit_for_long_fit.h"
#include "play/predicates/find_aq_tenace_suit_both_hold.h"
#include "play/predicates/find_jack_suit_for_partner_ruff.h"
#include "play/predicates/find_two_honour_suit_partner_single_honour.h"
#include "play/predicates/plan_ruff_suit_for_partner.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_holds_all_top_five.h"
#include "play/predicates/two_suits_with_jack_no_queen.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

bool AllTopFiveInSpades()
{
    CurSuit = 1;
    return SideHoldsAllTopFive();
}
bool SpadeTenaceBothHold() { return FindAQTenaceSuitBothHold() == 1; }

} // namespace

TEST(SafetyPlaySuitTests, Table)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Test)();
        bool Want;
        i32 Chosen;  // ChosenSuit afterwards (it comes in as diamonds)
    } cases[] = {
        {"A-K opposite Q-J-T: all five with the side", "3t", "AK2", "QJT", "", AllTopFiveInSpades, true, 4},
        {"the ten out", "3t", "AK2", "QJ9", "", AllTopFiveInSpades, false, 4},
        {"the ten played", "3t", "AK2", "QJ9", "T...", AllTopFiveInSpades, true, 4},
        {"A-J-x and K-x-x in two suits, the second seven long", "4h", "AJ3.2.AJ32", "K54.3.K54", "",
         TwoSuitsWithJackNoQueen, true, 4},
        {"the second suit only six long", "4h", "AJ3.2.AJ3", "K54.3.K54", "", TwoSuitsWithJackNoQueen, false, 4},
        {"the ace over partner's six low cards, nine together", "4h", "A32.2", "987654.3", "", FindAceSuitForLongFit,
         true, 1},
        {"partner's six headed by the queen", "4h", "A32.2", "Q87654.3", "", FindAceSuitForLongFit, false, 4},
        {"A-K-Q-x where partner is void: the plan, ChosenSuit kept", "4h", "AKQ2.2", ".AJ5", "", PlanRuffSuitForPartner,
         true, 4},
        {"the fourth card the ten", "4h", "AKQT.2", ".AJ5", "", PlanRuffSuitForPartner, false, 4},
        {"the jack on top, the ace gone, partner void with trumps", "4h", "J32.2", ".AK5", "A...",
         FindJackSuitForPartnerRuff, true, 1},
        {"the ace not played", "4h", "J32.2", ".AK5", "", FindJackSuitForPartnerRuff, false, 4},
        {"K-Q-x opposite partner's single ace", "3t", "KQ2", "A", "", FindTwoHonourSuitPartnerSingleHonour, true, 1},
        {"partner's single jack", "3t", "KQ2", "J", "", FindTwoHonourSuitPartnerSingleHonour, false, 4},
        {"a noted A-Q tenace partner holds a card of", "3t", "AQ2", "5", "", SpadeTenaceBothHold, true, 4},
        {"partner void in the tenace suit", "3t", "AQ2", ".5", "", SpadeTenaceBothHold, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer(c.Call, c.South, c.North, c.Played, 2);
        AQTenaces = {};
        AQTenaceOf(3, 1) = 1;
        PlanSuits = {};
        ChosenSuit = 4;
        CurSuit = 0;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Chosen);
        if (c.Test == PlanRuffSuitForPartner) {
            EXPECT_EQ(PlanSuits[0], c.Want ? 1 : 0);
        }
    }
    AQTenaces = {};
}
