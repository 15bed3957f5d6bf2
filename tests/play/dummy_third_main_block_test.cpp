// Dummy's third hand after the declarer's lead, the main block: the queen
// over a missing king and the Advanced finesse group.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_hand_positions.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"
#include "play/third_hand/dummy_third_hand.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct BlockCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    const char* Want;  // "-" when the chain leaves the card undecided
};

void RunCases(const std::vector<BlockCase>& cases)
{
    for (const BlockCase& c : cases) {
        SetTable(c.T);
        SeatSuitMemo = TSeatSuitMemoRec{};
        SafePlayPlan = TSafePlayPlanRec{};
        WkTwoOpenedNS = WkTwoOpenedEW = false;
        PlanSuits = {};
        PlanActiveF = false;
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        bool done = false, skip = true;
        DummyThirdHandRules(done, skip);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
    Prefs.Advanced = 1;
}

void BasicLevel() { Prefs.Advanced = 0; }

// Eight trumps have gone, four from each side.
void TrumpsOut() { TrumpsPlayedNS = TrumpsPlayedEW = 4; }

// East, the fourth hand behind dummy, made the opponents' first bid.
std::function<void()> EastOpened(char level, char strain)
{
    return [level, strain] {
        Auction.FirstBidEW = TCallRec{static_cast<WideChar>(level), static_cast<WideChar>(strain), SeatToLetter(kEast)};
    };
}

// Three notrump by South; South leads the two of spades, West plays the nine.
const Trick kSpadeTwoNine{{3, "S2"}, {4, "S9"}};
const char* const kEastNT = "KJ8.QJ4.QJ94.KJT";
const char* const kWestNT = "A.T93.T765.Q9876";

// Dummy's king-jack over declarer's ten with the queen gone: only the ace is
// out, and dummy's jack beats West's nine.
const Table kKingJack{"3t", 3, {"KJ4.AK2.K32.543", "A8.QJ4.QJ94.KJT", "T76.8765.A8.A2", "52.T93.T76.Q9876"}, "Q...",
                      {{3, "S3"}, {4, "S9"}}, 1};

} // namespace

TEST(DummyThirdMainBlock, QueenTenOverTheMissingKing)
{
    RunCases({
        {"eleven cards seen: the ten finesses", {"3t", 3, {"QT53.AK2.K32.543", kEastNT, "8763.8765.A8.A2", kWestNT}, "4...", kSpadeTwoNine, 1},
         nullptr, "ST"},
        {"it needs no Advanced level", {"3t", 3, {"QT53.AK2.K32.543", kEastNT, "8763.8765.A8.A2", kWestNT}, "4...", kSpadeTwoNine, 1},
         BasicLevel, "ST"},
        {"ten cards seen: not this rule, the later rules play the queen", {"3t", 3, {"QT53.AK2.K32.543", kEastNT, "8763.8765.A8.A2", kWestNT}, "", kSpadeTwoNine, 1},
         BasicLevel, "SQ"},
    });
}

TEST(DummyThirdMainBlock, AceQueenOverAMissingKingSkipsTheBlock)
{
    // With the king out the block stands aside and the ace-queen rules after
    // it finesse the queen. With the king in declarer's hand the finesse
    // group chooses.
    RunCases({
        {"king out", {"3t", 3, {"AQ5.AK2.K32.5432", "KJ8.QJ4.QJ94.KJ", "8763.8765.A8.A2", "T.T93.T765.Q9876"}, "", kSpadeTwoNine, 1},
         nullptr, "SQ"},
        {"king with declarer", {"3t", 3, {"AQ5.AK2.K32.5432", "J8.QJ4.QJ94.KJT", "KT63.8765.A8.A2", "4.T93.T765.Q9876"}, "", kSpadeTwoNine, 1},
         nullptr, "SQ"},
    });
}

TEST(DummyThirdMainBlock, FinesseGroupOpensOnlyAtTheAdvancedLevel)
{
    RunCases({
        {"no finder fires: the second card", kKingJack, nullptr, "SJ"},
        {"Basic level: the group stays shut, the later rules play the king", kKingJack, BasicLevel, "SK"},
    });
}

TEST(DummyThirdMainBlock, FourthHandsOpeningBid)
{
    RunCases({
        {"1H: the top card", kKingJack, EastOpened('1', 'h'), "SK"},
        {"1S, the suit led: the second card", kKingJack, EastOpened('1', 's'), "SJ"},
        {"2D: the top card", kKingJack, EastOpened('2', 'd'), "SK"},
        {"1C: the second card", kKingJack, EastOpened('1', 'c'), "SJ"},
        {"1D: the second card", kKingJack, EastOpened('1', 'd'), "SJ"},
        {"2S, the suit led: the second card", kKingJack, EastOpened('2', 's'), "SJ"},
        {"3H: the second card", kKingJack, EastOpened('3', 'h'), "SJ"},
        {"a weak two: the second card", kKingJack,
         [] {
             EastOpened('2', 'h')();
             WkTwoOpenedEW = true;
         },
         "SJ"},
    });
}

TEST(DummyThirdMainBlock, FinesseGroupFinders)
{
    RunCases({
        // Four hearts with the opponents' trumps gone; dummy's king
        // doubleton beats the nine and declarer's ace is a winner.
        {"king doubleton with a trump", {"4h", 3, {"KT.AK.K32.6543", "Q85..QJ94.AKJT7", "AJ76.QJ9.A8.", "42..T765.Q98"}, ".T8765432..", {{3, "S3"}, {4, "S9"}}, 1},
         TrumpsOut, "SK"},
        {"king doubleton without a trump", {"4h", 3, {"KT..K32.6543", "Q85..QJ94.AKJT7", "AJ76.AKQJ9.A8.", "42..T765.Q98"}, ".T8765432..", {{3, "S3"}, {4, "S9"}}, 1},
         TrumpsOut, "ST"},
        {"the opponents may hold a trump: the group stays shut, the later rules play the king", {"4h", 3, {"KT.AK.K32.6543", "Q85..QJ94.AKJT7", "AJ76.QJ9.A8.", "42..T765.Q98"}, ".T8765432..", {{3, "S3"}, {4, "S9"}}, 1},
         nullptr, "SK"},
    });
}

TEST(DummyThirdMainBlock, NineFromQueenTenNine)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpLen;
        bool Want;
    } cases[] = {
        {"queen-ten-nine", "QT9.AK2.K32.543", "8765.8765.A8.A2", 8, true},
        {"seven trumps between them", "QT9.AK2.K32.543", "8765.8765.A8.A2", 7, false},
        {"queen-ten-eight under partner's nine", "QT8.AK2.K32.543", "9765.8765.A8.A2", 8, true},
        {"queen-ten-eight with the nine out", "QT8.AK2.K32.543", "7654.8765.A8.A2", 8, false},
        {"the jack with partner", "QT9.AK2.K32.543", "J765.8765.A8.A2", 8, false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {c.North, "AJ4.QJ4.QJ94.KJ", c.South, "3.T93.T765.Q9876"}, "", {}, 1});
        CurSuit = kSpades;
        SideTrumpLen = c.TrumpLen;
        LongSuitMarksNS = {};
        CurCardIdx = 7;
        EXPECT_EQ(FinesseNineFromQTenNine(), c.Want) << c.Name;
        EXPECT_EQ(CurCardIdx, c.Want ? 3 : 7) << c.Name;
    }
}
