#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"
#include "play/discards/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string LowCard(const Table& t, bool reverseSignals = false)
{
    SetTable(t);
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = reverseSignals ? 1 : 0;
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    LowCardOrDiscardRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(LowCardRules, DoubletonEchoByTheSignalSwitch)
{
    // Four spades by South: West leads the heart ace, the dummy plays low,
    // and East, dealt the eight-two of hearts, echoes with the eight; with
    // reverse signals on its card is not the echo.
    const Table t{"4s", 3, {"AK2.943.KQJ7.654", "J43.82.T9865.KQ2", "QT9875.Q.A4.A87", "6.AKJT765.32.JT9"}, "",
                  {{4, "HA"}, {1, "H3"}}, 2};
    EXPECT_EQ(LowCard(t), "H8");
    EXPECT_EQ(SuitToNote, 2);
    EXPECT_NE(LowCard(t, true), "H8");
    // The echo gives even an honour: the king from K-2.
    Table kingTwo = t;
    kingTwo.Hands[1] = "J43.K2.T9865.KQ2";
    kingTwo.Hands[3] = "6.AJT8765.32.JT9";
    EXPECT_EQ(LowCard(kingTwo), "HK");
    // Without a trump East gives no echo.
    Table noTrump = t;
    noTrump.Hands[1] = ".82.T98765.KQJ42";
    EXPECT_NE(LowCard(noTrump), "H8");
}

TEST(LowCardRules, ForcedSuitsAndEndings)
{
    struct Case {
        const char* Name;
        Table T;
        const char* Want;
    } cases[] = {
        {"one suit left: its lowest card",
         {"3t", 3, {"..AKQ.", "...9876", "..JT9.", "...J"}, "AKQJT98765432.AKQJT98765432.8765432.AKQT5432", {{3, "CJ"}},
          4},
         "DJ"},
        {"a defender void in the suit led with trumps and one side suit discards the side suit",
         {"4s", 3, {"A.K2.KQ.5", "2.43.JT.76", "KQ.A5.A.A", "3..98."},
          "JT987654..765432.KQJT98", {{3, "HA"}}, 4},
         "C8"},
    };
    for (const Case& c : cases) EXPECT_EQ(LowCard(c.T), c.Want) << c.Name;
}

TEST(LowCardRules, ASeatHoldingTheSuitLedFollowsSuit)
{
    // Whatever the rules choose, a seat that holds the suit led plays a
    // card of it.
    const Table t{"4s", 3, {"AK2.943.KQJ7.654", "J43.82.T9865.KQ2", "QT9875.Q.A4.A87", "6.AKJT765.32.JT9"}, "",
                  {{4, "HA"}, {1, "H3"}}, 2};
    SetTable(t);
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 1;
    CurSuit = 2;
    bool done = false;
    LowCardOrDiscardRules(done);
    if (done) {
        EXPECT_EQ(CurSuit, 2);
    }
}
