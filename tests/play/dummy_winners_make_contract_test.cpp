// Dummy's winners cashed from the top of its suits, counted against the
// contract: South declares, North is the dummy, nothing played yet.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/notrump/dummy_winners_make_contract.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(DummyWinnersMakeContract, CountsTheRunsFromTheTop)
{
    struct Row {
        const char* Name;
        const char* Contract;
        const char* North;
        bool Want;
    };
    const Row rows[] = {
        // Three, three, three: nine tricks.
        {"three solid suits make three notrump", "3t", "AKQ32.AKQ.AKQ.32", true},
        // Ace-king-four: the four is no winner once the top two are gone.
        {"the run stops at a gap", "3t", "AKQ32.AKQ.AK4.32", false},
        // Ace-king-queen-small-small: three, the jack still out; nine is
        // short of four notrump.
        {"a small card below an outstanding jack is no winner", "4t", "AKQ32.AKQ.AKQ.32", false},
        // With the jack too the spades run to four.
        {"the run goes on through the jack", "3t", "AKQJ2.AKQ.AK4.32", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SouthLeadsAsDeclarer(r.Contract, "T987.JT9.JT9.AKQ", r.North);
        const i32 seat = CurSeat, suit = CurSuit, bid = BidSeat;
        const auto played = PlayedCards;
        const auto hands = Hands;
        EXPECT_EQ(DummyWinnersMakeContract(), r.Want);
        EXPECT_EQ(CurSeat, seat);
        EXPECT_EQ(CurSuit, suit);
        EXPECT_EQ(BidSeat, bid);
        EXPECT_TRUE(PlayedCards == played);
        EXPECT_TRUE(Hands == hands);
    }
}
