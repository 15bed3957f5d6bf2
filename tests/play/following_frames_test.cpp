#include <gtest/gtest.h>

#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(DefenderThirdHand, MasterWithTrumpsOutPlaysTheLowerOfTouchingHonours)
{
    // Every spade has gone and the heart ace too. West leads a low heart,
    // the dummy (North) follows, and East takes the trick with the lower of
    // its king-queen.
    SetTable({"4s", 3, {".J6.AK32.6543", ".KQ4.QJ54.AKQ", ".T9.T9876.JT9", ".87.32.872"}, "AKQJT98765432.A..",
              {{4, "H2"}, {1, "H5"}}, 2});
    ClearPlayRuleMemory();
    SetCombinedLengths(2);
    OpeningLd = TOpeningLdRec{};
    TrumpsPlayedNS = 6;
    TrumpsPlayedEW = 7;
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "HQ");
}

TEST(SecondHand, FirstTrickRefreshKeepsTheSeatsOwnHandLoaded)
{
    // East plays second to the opening lead: the refresh of the two later
    // seats leaves East's own dealt hand loaded and the cards in place.
    SetTable({"3t", 3, {"AK2.Q64.AKQJ.654", "J976.J93.5432.AK", "QT8.K75.T98.QJT9", "543.AT82.76.872"}, "",
              {{4, "H2"}}, 2});
    ClearPlayRuleMemory();
    SetCombinedLengths(2);
    const SuitHand loaded = BidHand;
    const SeatTable hands = Hands;
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    SecondHandCd(done);
    EXPECT_EQ(EvalSeat, 2);
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) {
            EXPECT_EQ(BidHand[s][k].Rank, loaded[s][k].Rank);
            for (i32 seat = 1; seat <= 4; ++seat) EXPECT_EQ(Hands[seat][s][k], hands[seat][s][k]);
        }
}
