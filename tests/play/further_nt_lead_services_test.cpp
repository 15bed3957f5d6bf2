// Two reads of the declaring side's second notrump lead cascade: whether
// partner's top card stands next below the master of CurSuit, and the
// finesse through partner's king-jack. South declares three notrump and is
// on lead, North the dummy; spades decide each row.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/notrump/find_partner_kj_finesse_suit.h"
#include "play/notrump/partner_top_next_below_master.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Deal(const char* south, const char* north, const char* played = "")
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer("3t", south, north, played);
    CurSuit = kSpades;
}

} // namespace

TEST(FurtherNTLeadServices, PartnerTopNextBelowMaster)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"the ace gone, the leader's king over partner's queen", "K2.2.2.2", "Q3.3.3.3", "A...", true},
        {"the ace and king gone, partner's jack under the queen", "Q2.2.2.2", "J3.3.3.3", "AK...", true},
        {"the ace and king gone, partner's ten", "Q2.2.2.2", "T3.3.3.3", "AK...", false},
        {"nothing gone, partner's queen over the leader's jack", "J2.2.2.2", "Q3.3.3.3", "", true},
        {"nothing gone, partner's queen over the ten", "T2.2.2.2", "Q3.3.3.3", "", false},
        {"nothing gone, the leader's ace", "A2.2.2.2", "K3.3.3.3", "", false},
        {"partner void", "J2.2.2.2", ".3.3.3", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        EXPECT_EQ(PartnerTopNextBelowMaster(), c.Want);
    }
}

TEST(FurtherNTLeadServices, FindPartnerKJFinesseSuit)
{
    Deal("32.432.432.5432", "KJ5432.765.765.");
    CurSuit = kHearts;
    ASSERT_TRUE(FindPartnerKJFinesseSuit());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_TRUE(LdToPartnerF);
    EXPECT_EQ(CurSuit, kHearts);

    // Dealt three cards of it, or the queen with the side: no finesse.
    Deal("432.432.432.542", "KJ5432.765.765.");
    EXPECT_FALSE(FindPartnerKJFinesseSuit());
    Deal("Q2.432.432.5432", "KJ5432.765.765.");
    EXPECT_FALSE(FindPartnerKJFinesseSuit());
}
