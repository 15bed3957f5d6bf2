// Dummy's third hand after the declarer's lead, in the inner block: dummy
// can beat an opponent's winning card and rises, covers, finesses or ducks.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "tests/support/dummy_third_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void RunBeat(const std::vector<DummyThirdCase>& cases) { RunDummyThirdCases(cases, DummyThirdInnerBlockBeatRules); }

const Trick kSpadeTwoFive{{3, "S2"}, {4, "S5"}};

// Three notrump: dummy played the queen of spades on an earlier round and
// won it; the ace is out, West opened a spade on dummy's right.
void DummyWonWithTheQueenAfterWestsOpening(DummyThirdFacts&)
{
    PlayedCards[kSpades][1].Seat = kNorth;
    WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false};
    Auction.FirstBidEW = TCallRec{'1', 's', 'W'};
}

} // namespace

TEST(DummyThirdInnerBlockBeat, PlanAfterDummysQueen)
{
    RunBeat({
        {"eleven spades seen: follow and plan the suit",
         {"3t", 3, {"K43.K32.K32.5432", "A7.QJ4.QJ94.KJ6", "J6.A54.A54.AQ76", ".T986.T76.T98"}, "QT98..",
          kSpadeTwoFive, 1},
         DummyWonWithTheQueenAfterWestsOpening, "*"},
    });
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);
    RunBeat({
        {"nine spades seen: no plan",
         {"3t", 3, {"K43.K32.K32.5432", "A7.QJ4.QJ94.KJ6", ".A54.A54.AQJ76", ".T986.T76.T98"}, "QT98..",
          kSpadeTwoFive, 1},
         DummyWonWithTheQueenAfterWestsOpening, "*"},
    });
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);
}

TEST(DummyThirdInnerBlockBeat, FinesseAgainstTheCardBelowTheMaster)
{
    // Declarer leads his last spade; dummy's ace-queen over the king, the
    // heart ace to cash and nothing else outside.
    const char* const east = "KJT9.KQJ.AKQ.AKQ";
    const char* const west = "8763.T.J76.J65";
    RunBeat({
        {"the king out: finesse the queen",
         {"3t", 3, {"AQ4.A32.5432.432", east, "..T98.T987654", west}, "", kSpadeTwoFive, 1}, nullptr, "SQ"},
    });
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_EQ(WinningCard.Seat, kNorth);
    RunBeat({
        {"declarer's hearts beside dummy's ace: not this finesse",
         {"3t", 3, {"AQ4.A32.5432.432", east, ".987654.T98.T98", west}, "", kSpadeTwoFive, 1}, nullptr, "*"},
    });
    EXPECT_EQ(FinesseSuit, 0);
}

TEST(DummyThirdInnerBlockBeat, DealtKingJack)
{
    const Trick twoEight{{3, "S2"}, {4, "S8"}};
    RunBeat({
        {"dealt king-jack, declarer's spades low: the jack",
         {"4h", 3, {"KJ54.K32.K32.54", "AQ.QJ4.QJ94.KJ6", "763.A5432.A5.A7", "T9.T9.T76.Q9832"}, "", twoEight, 1},
         nullptr, "SJ"},
        {"dealt king-jack read from the dealt hand: the jack",
         {"4h", 3, {"J54.K32.K32.543", "AQ.QJ4.QJ94.KJ6", "763.A5432.A5.A7", "T9.T9.T76.Q983"}, "", twoEight, 1},
         [](DummyThirdFacts&) {
             BidHand[kSpades][1].Rank = kKing;
             BidHand[kSpades][2].Rank = kJack;
         },
         "SJ"},
        {"declarer's ten on top: not the jack",
         {"4h", 3, {"KJ54.K32.K32.54", "AQ.QJ4.QJ94.KJ6", "T63.A5432.A5.A7", "97.T9.T76.Q9832"}, "", twoEight, 1},
         nullptr, "!SJ"},
    });
}

TEST(DummyThirdInnerBlockBeat, SecondTrumpAfterDeclarersTrumpWin)
{
    const Table t{"4s", 3, {"A94.K32.K32.5432", "QT8.QJ4.QJ94.KJ", "KJ76.A54.A5.A76", "3.T986.T876.Q98"}, "",
                  kSpadeTwoFive, 1};
    RunBeat({
        {"declarer won the last trump trick, the queen out: the nine", t,
         [](DummyThirdFacts&) { WinnerMemo = TWinnerMemoRec{kSouth, kSpades, false}; }, "S9"},
        {"the last trump trick was the opponents': not the nine", t,
         [](DummyThirdFacts&) { WinnerMemo = TWinnerMemoRec{kEast, kSpades, false}; }, "!S9"},
    });
}

TEST(DummyThirdInnerBlockBeat, NothingUnderDeclarersWinner)
{
    RunBeat({
        {"declarer's king holds the trick",
         {"3t", 3, {"AQ4.K32.K32.5432", "J76.QJ4.QJ94.KJ", "T98.A54.A54.A76", "3.T986.T76.Q98"}, "",
          Trick{{3, "SK"}, {4, "S5"}}, 1},
         nullptr, "-"},
    });
}

TEST(DummyThirdInnerBlockBeat, DeclarersSafetyPlayWithTheNine)
{
    // Three notrump: the king has gone, the declarer plays low toward
    // dummy's ace-nine a second time as his safety play planned.
    const Table t{"3t", 3, {"A954.K32.K32.543", "QT3.QJ4.QJ94.KJ", "J87.A54.A54.A76", "6.T9876.T876.Q98"}, "K..",
                  Trick{{3, "S2"}, {4, "S6"}}, 1};
    auto safetyPlay = [](WideChar next) {
        return [next](DummyThirdFacts&) {
            SafePlayPlan = TSafePlayPlanRec{kSpades, kSouth, 2, 'L', next};
            CombinedLens[kSpades] = 8;
        };
    };
    RunBeat({
        {"low and low again: the nine", t, safetyPlay('L'), "S9"},
        {"the next card high: not the nine", t, safetyPlay('H'), "!S9"},
    });
}
