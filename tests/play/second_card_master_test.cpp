// Whether a seat's second card becomes master once its top card has gone,
// and whether dummy's running winners alone make the contract: fixed deals
// through the real tests, the shared tables checked unchanged afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "play/notrump/dummy_winners_make_contract.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

bool SameTables(const SuitHand& played, const decltype(Hands)& hands)
{
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) {
            if (PlayedCards[s][k].Rank != played[s][k].Rank || PlayedCards[s][k].Suit != played[s][k].Suit) return false;
            for (i32 seat = 1; seat <= 4; ++seat)
                if (Hands[seat][s][k].Rank != hands[seat][s][k].Rank) return false;
        }
    return true;
}

} // namespace

TEST(DummyWinnersMakeContract, RunningWinnersCounted)
{
    // One notrump by South; dummy North; West on lead.
    const char* east = "JT9.QJT9.KQJ.KQJ";
    const char* south = "87.8765.T987.T98";
    struct Case {
        const char* Name;
        const char* North;
        const char* West;
        bool Want;
    };
    const std::vector<Case> cases = {
        // A-K-Q run (the five small while the jack is out), two hearts and
        // the minor aces: seven.
        {"A-K-Q-x-x, A-K and two aces make seven", "AKQ32.AK.A32.A32", "654.432.654.7654", true},
        // Only six with a single heart master: the fourth spade is no winner.
        {"A-K-Q-x-x, the ace of hearts and two aces fall one short", "AKQ32.A2.A32.A32", "654.K43.654.7654", false},
    };
    for (const Case& c : cases) {
        SetTable({"1n", 3, {c.North, east, south, c.West}, "", {}, 4});
        const SuitHand played = PlayedCards;
        const auto hands = Hands;
        const i32 seat = CurSeat, suit = CurSuit, bid = BidSeat;
        EXPECT_EQ(DummyWinnersMakeContract(), c.Want) << c.Name;
        EXPECT_TRUE(SameTables(played, hands)) << c.Name;
        EXPECT_EQ(CurSeat, seat) << c.Name;
        EXPECT_EQ(CurSuit, suit) << c.Name;
        EXPECT_EQ(BidSeat, bid) << c.Name;
    }
}
