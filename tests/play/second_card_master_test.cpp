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

TEST(SecondBecomesMasterAfterTop, RunOfPlayedCardsFromTheAce)
{
    // Notrump by South; dummy North; East to play in spades. Each row gives
    // East's spades and the spades gone; the trick is empty.
    struct Case {
        const char* Name;
        const char* East;
        const char* Played;
        bool Want;
    } cases[] = {
        {"a singleton has no second card", "K.5432.5432.432", "A...", false},
        {"K-Q with the ace gone", "KQ.5432.5432.43", "A...", true},
        {"Q-J with the ace and king gone", "QJ.5432.5432.43", "AK...", true},
        {"Q-J with only the ace gone: the king breaks the run", "QJ.5432.5432.43", "A...", false},
        // With the ace still out no run starts at the ace: the queen is not
        // master, though the king tried as played lies just above it.
        {"K-Q with the ace still out", "KQ.5432.5432.43", "...", false},
        {"J-T with the ace still out and K-Q gone", "JT.5432.5432.43", "KQ...", false},
        // The walk stops after as many pairs as the seven's rank less one.
        {"8-7 with A to 9 gone: the walk stops short of the eight", "87.5432.5432.43", "AKQJT9...", false},
        {"Q-3 with the ace and king gone: the jack is still out", "Q3.5432.5432.43", "AK...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", kSouth, {"T2.A.A.A", c.East, "64.K.K.K", "9.Q.Q.Q"}, c.Played, {}, kEast});
        CurSuit = kSpades;
        const SuitHand played = PlayedCards;
        const auto hands = Hands;
        EXPECT_EQ(SecondBecomesMasterAfterTop(), c.Want);
        EXPECT_TRUE(SameTables(played, hands));
        EXPECT_EQ(CurSuit, kSpades);
        EXPECT_EQ(CurSeat, kEast);
    }
}

TEST(SecondBecomesMasterAfterTop, CardWinningTheTrick)
{
    // East holds K-Q of spades with the ace gone, third to play to a heart
    // trick that West led.
    struct Case {
        const char* Name;
        Trick Cards;
        bool Want;
    } cases[] = {
        {"dummy's low heart wins for now", {{kWest, "H4"}, {kNorth, "H5"}}, true},
        {"dummy's ace of hearts wins the trick", {{kWest, "H4"}, {kNorth, "HA"}}, false},
        // The ranks are compared whatever the winning card's suit.
        {"dummy's heart king wins above the queen", {{kWest, "H4"}, {kNorth, "HK"}}, false},
        {"partner West's heart king does not spoil it", {{kWest, "HK"}, {kNorth, "H5"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", kSouth, {"T2.AK5.A.A", "KQ.32.5432.43", "64.7.K.K", "9.Q64.Q.Q"}, "A...", c.Cards, kEast});
        CurSuit = kSpades;
        EXPECT_EQ(SecondBecomesMasterAfterTop(), c.Want);
    }
}
