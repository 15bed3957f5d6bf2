#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/discards/guarded_honours.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Outcome {
    i32 First = 0, Second = 0;
    i32 S = 2, H = 2, C = 2, D = 2;  // the marks: 14 when protected
    bool Done = false;
};

// West defends (or South declares) and keeps its guards.
Outcome Protect(const char* call, i32 seat, const char* hand, const char* played = "", i32 first = 0)
{
    SetContract(call, 3);
    PutHandInPlay(seat, hand);
    SetPlayed(played);
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(seat);
    Outcome o;
    o.First = first;
    ProtectGuardedHonourSuits(false, false, false, false, o.First, o.Second, o.D, o.C, o.H, o.S, o.Done);
    return o;
}

} // namespace

TEST(GuardedHonours, KingsAndQueensKeepTheirGuards)
{
    // K-x of spades with the ace out.
    Outcome o = Protect("3t", 4, "K5.8765.8765.87");
    EXPECT_EQ(o.S, 14);
    EXPECT_EQ(o.First, 1);
    // The ace has gone: nothing to protect.
    o = Protect("3t", 4, "K5.8765.8765.87", "A...");
    EXPECT_EQ(o.S, 2);
    EXPECT_EQ(o.First, 0);
    // Two king rules: diamonds then clubs.
    o = Protect("3t", 4, "5.8765.K54.KQ5");
    EXPECT_EQ(o.First, 4);
    EXPECT_EQ(o.Second, 0);
    EXPECT_EQ(o.D, 14);
    EXPECT_EQ(o.C, 2);  // K-x-x is not a king rule's holding
    o = Protect("3t", 4, "5.8765.K5.KQ5");
    EXPECT_EQ(o.First, 4);
    EXPECT_EQ(o.Second, 3);
    EXPECT_EQ(o.C, 14);
    // First = -3 on entry: the clubs are left to be thrown.
    o = Protect("3t", 4, "5.8765.K5.8765", "", -3);
    EXPECT_EQ(o.C, 2);
    EXPECT_EQ(o.First, -3);
}

TEST(GuardedHonours, QueensOnlyWhenTheTrumpsAreDrawn)
{
    // Q-x-x of clubs: protected in notrump, not while trumps are out.
    Outcome o = Protect("3t", 4, "5.8765.Q54.8765");
    EXPECT_EQ(o.C, 14);
    EXPECT_EQ(o.First, 3);
    o = Protect("4s", 4, "5.8765.Q54.8765");
    EXPECT_EQ(o.C, 2);
    EXPECT_EQ(o.First, 0);
    // Hearts need one guard only; a king played above the queen ends it.
    o = Protect("3t", 4, "5.Q4.876.98765");
    EXPECT_EQ(o.H, 14);
    o = Protect("3t", 4, "5.Q4.876.98765", ".K..");
    EXPECT_EQ(o.H, 2);
}

TEST(GuardedHonours, SplitKingQueenAndOtherSuits)
{
    SetContract("3t", 3);
    PutHandInPlay(3, "K32.A2.32.5432");
    PutHandInPlay(1, "Q54.K3.Q54.A76");
    PlayedCards = {};
    SeatToPlay(3);
    EXPECT_EQ(FindSplitKingQueenSuit(0), 1);
    EXPECT_EQ(FindSplitKingQueenSuit(1), 0);  // hearts: South holds the ace
    ChosenSuit = 4;
    EXPECT_EQ(OtherHeldSideSuit(1), 2);
    ChosenSuit = 2;
    EXPECT_EQ(OtherHeldSideSuit(1), 3);
}
