// The start-of-play trick estimate, its marks and the suit-contract plans on
// fixed deals: declarer South, dummy North.
#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares `contract` with North as the dummy; South is the seat
// analysed, with the dummy's lengths counted and its shape noted.
void Declare(const char* contract, const char* south, const char* north, bool vul = false)
{
    Auction = TAuctionRec{};
    Auction.VulNS = vul;
    SetContract(contract, kSouth);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kEast, "");
    PutHandInPlay(kWest, "");
    ClearPlayRuleMemory();
    ShortWeakSuit = 0;
    PlayedCards = {};
    CurSeat = kNorth;
    CountSeatSuits(true);
    SeatToPlay(kSouth);
    CountSuitLengths();
}

} // namespace

TEST(TrickEstimate, LosersHalvedInASuitContract)
{
    // Trumps A-K-Q-x-x opposite x-x-x; A-x-x / x-x, x-x-x / x-x-x-x-x and
    // K-x / x-x-x: 0 + 2 + 3 + 2 - 1 = 6 half losers, four losers.
    Declare("4s", "AKQ54.A32.432.K4", "876.54.98765.765");
    EXPECT_EQ(CountSideLosers(), 4);
    EXPECT_EQ(SideTrumpLen, 8);
    SuitLoserCounts = {};
    EstimateSideTricks();
    EXPECT_EQ(NSRemainder, 9);
    EXPECT_EQ(TrickMargin, 1) << "one short of ten tricks";
    // Short of the contract: the suits without a king are marked, and the
    // top cards of the loser suits without an ace compared.
    EXPECT_EQ(SuitLoserCounts[kClubs], 1);
    EXPECT_TRUE(TopCdVsPartner[4 + kClubs - 1]);
    EXPECT_FALSE(TopCdVsPartner[kClubs - 1]) << "South's four is below North's nine";
}

TEST(TrickEstimate, FlatHandAndVulnerabilityAdjust)
{
    // A 4-3-3-3 declarer starts with a loser and eight trumps take one away;
    // then 0 + 2 + 3 + 2 = 7 half losers, odd, not vulnerable: 7 / 2 + 1.
    Declare("4s", "AKQ5.A32.432.K43", "8764.54.98765.76");
    EXPECT_EQ(CountSideLosers(), 4);
    // Five half losers: three losers, four when vulnerable.
    Declare("4s", "AKQ54.AQ2.432.K4", "876.54.98765.765");
    EXPECT_EQ(CountSideLosers(), 3);
    Declare("4s", "AKQ54.AQ2.432.K4", "876.54.98765.765", true);
    EXPECT_EQ(CountSideLosers(), 4);
}

TEST(TrickEstimate, NotrumpMarginAndShortfallFlag)
{
    // Three half losers in diamonds only: ten tricks in notrump.
    const char* south = "AKQ.AKQ.AKQ2.432";
    const char* north = "5432.5432.543.65";
    Declare("4t", south, north);
    EstimateSideTricks();
    EXPECT_EQ(NSRemainder, 10);
    EXPECT_EQ(TrickMargin, 0);
    EXPECT_FALSE(NTShortfallF);
    Declare("3t", south, north);
    EstimateSideTricks();
    EXPECT_EQ(TrickMargin, 1) << "a surplus counts as a margin too";
    EXPECT_TRUE(NTShortfallF);
}

TEST(TrickEstimate, ShortWeakSuitNeedsAStrictlyShortest)
{
    // Diamonds is the one short suit without honours.
    Declare("4s", "AKQ54.AKJ2.KQ2.4", "J876.Q54.J765.76");
    PickShortWeakSuit();
    EXPECT_EQ(ShortWeakSuit, kDiamonds);
    // Two short suits of equal length: none.
    Declare("4s", "AKQ54.AKJ2.42.42", "J876.Q54.765.765");
    PickShortWeakSuit();
    EXPECT_EQ(ShortWeakSuit, 0);
}

TEST(TrumpContractPlans, TrumpsInterlockWithDummy)
{
    Declare("4s", "AQT.5432.5432.54", "KJ9.876.876.8762");
    EXPECT_FALSE(TrumpsInterlockWithDummy()) << "A-Q-10 under K-J-9: only the sequence is set";
    Declare("4s", "K765.432.5432.54", "AQJ.876.876.8762");
    EXPECT_TRUE(TrumpsInterlockWithDummy()) << "K-7-6-5 under A-Q-J";
}

TEST(TrumpContractPlans, GrandSlamKeepsThePlan)
{
    // Declarer K-Q-J-10-6 of trumps, dummy A-9-8-7, dummy 4-4-3-2 (no
    // strictly longest suit) and the side's controls.
    Declare("7s", "KQJT6.AK2.A32.K2", "A987.Q543.K54.A3");
    PlanKeepF = false;
    PlanTrumpContract();
    EXPECT_TRUE(PlanKeepF);
    // The same cards in a five-level contract never use the slam rules.
    Declare("5s", "KQJT6.AK2.A32.K2", "A987.Q543.K54.A3");
    PlanKeepF = false;
    PlanTrumpContract();
    EXPECT_FALSE(PlanKeepF);
}

TEST(TrumpContractPlans, ControlsWithDummyByLevel)
{
    // Four combinations with a 5-3-3-2 dummy: not at the four level, yes in
    // a slam.
    Declare("4s", "A2.K32.A32.A5432", "K5432.A54.K54.K6");
    const bool game = ControlsWithDummy(true);
    Declare("6s", "A2.K32.A32.A5432", "K5432.A54.K54.K6");
    const bool slam = ControlsWithDummy(true);
    EXPECT_FALSE(game);
    EXPECT_TRUE(slam);
}
