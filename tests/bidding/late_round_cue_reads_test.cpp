// The later rounds' cue-bid reads: the three top controls and the game
// level of a strain.
#include <gtest/gtest.h>

#include <string>

#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/slam/entries.h"
#include "core/cue_bids.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

TEST(HasThreeAcesOrEquivalent, ThreeAcesOrTwoWithThreeSuitsHeadedByAceOrKingQueen)
{
    const struct {
        const char* Hand;
        bool Expected;
    } cases[] = {
        {"A32.A54.A5432.32", true},      // three aces
        {"A32.KQ4.A5432.32", true},      // two aces and K-Q
        {"A32.KJ4.A5432.32", false},     // K-J is no top control
        {"A32.K54.Q5432.A2", false},     // two aces, two suits headed
        {"K32.KQ4.KQ432.Q2", false},     // no aces
    };
    for (const auto& c : cases) {
        LoadHand(1, c.Hand);
        EXPECT_EQ(HasThreeAcesOrEquivalent(), c.Expected) << c.Hand;
    }
}

TEST(GameLevelForStrain, FourForMajorsThreeForNotrumpFiveForMinors)
{
    const struct {
        WideChar Strain;
        WideChar Level;
    } cases[] = {{'h', '4'}, {'s', '4'}, {'t', '3'}, {'c', '5'}, {'d', '5'}};
    for (const auto& c : cases) {
        Auction.NewLevel = '1';
        GameLevelForStrain(c.Strain);
        EXPECT_EQ(Auction.NewLevel, c.Level) << static_cast<char>(c.Strain);
    }
}

} // namespace
