// The leads in suits both opponents are known void in and toward partner's
// ace or king: what they do around the rules they hand over to. South
// declares and leads, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void ClearVoids()
{
    ShowedOut = {};
    KnownVoidsN = KnownVoidsE = KnownVoidsS = KnownVoidsW = {};
}

} // namespace

TEST(BothOpponentsVoidLeads, KnownVoidsRefreshedForTheSuitsTheLeaderHolds)
{
    LastResortPosition("AKQ2.32.5432.432", "JT98.T54.T76.T98", "", 2);
    ClearVoids();
    ShowedOutOf(kEast, kHearts) = true;
    ShowedOutOf(kWest, kHearts) = true;
    ShowedOutOf(kEast, kClubs) = true;
    CurSuit = kDiamonds;
    bool done = false;
    LeadSuitBothOppsVoid(done);
    EXPECT_TRUE(KnownVoidsE[kHearts]);
    EXPECT_TRUE(KnownVoidsW[kHearts]);
    EXPECT_TRUE(KnownVoidsE[kClubs]);
    EXPECT_FALSE(KnownVoidsW[kClubs]);
    // The side's own tables are not the ones read or written.
    EXPECT_FALSE(KnownVoidsN[kHearts]);
    EXPECT_EQ(CurSeat, kSouth);
    EXPECT_EQ(CurSuit, kDiamonds);
    ClearVoids();
}

TEST(PartnerAceKingLeads, NoSuitClearsTheCallersFlagAndPutsTheSuitBack)
{
    LastResortPosition("AKQ2.32.5432.432", "JT98.T54.T76.T98", "", 2);
    CurSuit = kClubs;
    bool done = true;
    LeadToPartnerAceKingSuit(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, kClubs);
}
