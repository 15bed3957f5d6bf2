#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/signal_memory.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SignalMemory, BlocksAndReaders)
{
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "J73.K54.KQ6.T98", "T98.QJT9.AJ7.AKQ", "654.876.T985.J76"}, "",
              {{3, "HQ"}}, 2});
    ClearSignalMemo();
    CurSuit = 2;
    EXPECT_FALSE(PartnerSignalledHigh());
    EXPECT_FALSE(PartnerSignalledLow());
    // East signals high while discarding a club: booked under hearts, the
    // suit led, in the first block.
    CurSeat = 2;
    CurSuit = 3;
    RecordHighSignal();
    EXPECT_EQ(SignalMemo.First.Seat, 2);
    CurSuit = 2;
    EXPECT_TRUE(FirstSignallerHigh());
    // West's signal goes to the second block; West reads East's as
    // partner's.
    CurSeat = 4;
    RecordLowSignal();
    EXPECT_EQ(SignalMemo.Second.Seat, 4);
    EXPECT_TRUE(PartnerSignalledHigh());
    CurSeat = 2;
    EXPECT_TRUE(PartnerSignalledLow());
    // A seat that signalled in neither block reads the second block's value.
    SignalMemo.Second.Value[1] = 5;
    CurSeat = 1;
    EXPECT_EQ(SignalValue(), 5);
    CurSuit = 0;
    EXPECT_EQ(SignalValue(), -1);
}

TEST(SignalMemory, CountSignalByLength)
{
    // East holds four hearts: the count card is the second (below the
    // jack); with three it plays low.
    struct Case {
        const char* East;
        const char* Want;
    } cases[] = {{"J73.9542.KQ6.T9", "H5"}, {"J73.954.KQ6.T98", "H4"}};
    for (const Case& c : cases) {
        SetTable({"4s", 3, {"AKQ2.A32.432.432", c.East, "T98.QJT.AJ7.AKQ", "654.876.T985.J7"}, "", {{3, "HQ"}}, 2});
        ClearSignalMemo();
        bool done = false;
        GiveCountSignal(done);
        EXPECT_TRUE(done) << c.East;
        EXPECT_EQ(CursorCardText(), c.Want) << c.East;
    }
}

TEST(DefenderSecondTests, KingDoubletonUnderDummysQueenBySignals)
{
    // Declarer's ace of hearts led; West holds K-4, the dummy on its left
    // Q-J-10 and one more; partner East has not yet played a heart.
    for (i32 rev : {0, 1}) {
        SetTable({"4s", 3, {"AK2.QJT3.432.432", "654.9876.T98.65", "T98.A.AJ7.AKQJ7", "J73.K4.KQ65.T98"}, "",
                  {{3, "HA"}}, 4});
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = rev;
        DummyShape.HeartLen = 4;  // the dummy's four hearts at the start of play
        PlayedCards[2][1].Seat = 3;
        CurSuit = 2;
        EXPECT_EQ(KingDoubletonUnderDummyQueen(), rev == 0) << rev;
    }
}

TEST(DefenderSecondTests, TrumpQueenAfterAceAndKing)
{
    SetTable({"4s", 3, {"J2.A32.432.5432", "Q73.K54.KQ6.T98", "T98.QJT9.AJ7.AK", "654.876.T985.J7"}, "AK...",
              {{3, "H2"}}, 2});
    EXPECT_FALSE(TrumpQueenStillGuarded());
}
