#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/discard_search_work.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The card the following dispatcher names for the seat to play, after the
// given counts of cards played by each seat.
std::string FollowCard(const Table& t, i32 playedN, i32 playedE, i32 playedS, i32 playedW)
{
    SetTable(t);
    PlayCounts.PlayedN = playedN;
    PlayCounts.PlayedE = playedE;
    PlayCounts.PlayedS = playedS;
    PlayCounts.PlayedW = playedW;
    i32 seat = 0;
    ChooseFollowingCd(seat);
    EXPECT_EQ(seat, t.Seat);
    return CursorCardText();
}

} // namespace

// Notrump by North late in the play: East leads its last club and dummy
// (South), void in clubs, discards through the whole following dispatcher:
// a card dummy holds, its diamond jack, keeping the hearts.
TEST(DummyFollowDiscard, DiscardBesidePartnersEqualTopNamesAHeldCard)
{
    const Table t{"3t", 1, {".K8.KQ.", ".Q92..", ".AT7..J", ".J5..Q9"},
                  "AKQJT98765432.643.AJT98765432.AKT8765432", {{2, "CT"}}, 3};
    EXPECT_EQ(FollowCard(t, 9, 10, 9, 9), "DJ");
}

// The same position reached at the discard search's closing adjustments,
// hearts the suit in hand: the discard beside partner's equal heart top
// throws from diamonds, and with declarer's lengths in the held table (as
// the following rules leave them for dummy) it must still name the jack.
TEST(DummyFollowDiscard, EqualTopDiscardWithDeclarersLengthsNamesDummysCard)
{
    const Table t{"3t", 1, {".K8.KQ.", ".Q92..", ".AT7..J", ".J5..Q9"},
                  "AKQJT98765432.643.AJT98765432.AKT8765432", {{2, "CT"}}, 3};
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedS = PlayCounts.PlayedW = 9;
    PlayCounts.PlayedE = 10;
    // What the following rules leave for dummy: declarer's held lengths.
    CountPartnerSuits();
    BidSeat = 3;
    CurSeat = 3;
    LowCardWork = TLowCardWork{};
    LowCardWork.EntrySuit = kClubs;
    LowCardWork.Dummy = DummySeat();
    LowCardWork.Partner = 1;
    LowCardWork.N = 9;
    LowCardWork.Attempt = 1;
    CurSuit = kHearts;
    CurCardIdx = 3;
    bool done = false;
    discard_search::FinalAdjustments(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "DJ");
}
