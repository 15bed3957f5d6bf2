// Dummy's third hand after the declarer's lead, the main block's rules from
// the trump finesse on: the trump finesse carried on, the nine from
// king-nine and ace-nine, the declarer's plans followed; and the test that
// passes over the inner block when dummy may finesse its second card.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "tests/support/dummy_third_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

bool MainBlockLater(bool& Done, const DummyThirdFacts& f)
{
    bool skip = false;
    return DummyThirdMainBlockLater(Done, skip, f);
}

void RunLater(const std::vector<DummyThirdCase>& cases) { RunDummyThirdCases(cases, MainBlockLater); }

// South, the declarer, leads a low spade and West follows low.
const Trick kSpadeTwoFive{{3, "S2"}, {4, "S5"}};

const char* const kEastHand = "KQ6.QJ4.QJ94.KJ6";
const char* const kWestHand = "3.T965.T765.T98";

void CombinedSpades(i32 n) { CombinedLens[kSpades] = n; }

} // namespace

TEST(DummyThirdInnerBlock, TrumpFinesseContinued)
{
    RunLater({
        {"a trump finesse under way: the jack",
         {"4s", 3, {"AJ4.K32.K32.5432", kEastHand, "T987.A87.A8.AQ7", kWestHand}, "", kSpadeTwoFive, 1},
         [](DummyThirdFacts&) { FinesseSuit = kSpades; }, "SJ"},
        {"dealt ace-jack-ten, seven trumps, two out with the king and queen: the jack",
         {"4s", 3, {"AJT.K32.K32.5432", "KQ.QJ4.QJ94.KJ6", "9876.A87.A8.AQ", ".T965.T765.T987"}, "43..", kSpadeTwoFive, 1},
         nullptr, "SJ"},
    });
}

TEST(DummyThirdInnerBlock, AceNineUnderTheKing)
{
    const Table t{"3t", 3, {"A943.K32.K32.543", "Q.QJ4.QJ94.KJ62", "J876.A54.A54.A7", "T.T986.T76.Q98"}, "K..",
                  kSpadeTwoFive, 1};
    RunLater({
        {"the king gone, declarer's jack, a lead toward declarer: the nine", t,
         [](DummyThirdFacts&) { LdToPartnerF = true; }, "S9"},
        {"no lead toward the declarer: not the nine", t, nullptr, "!S9"},
    });
}

TEST(DummyThirdInnerBlock, KingNineFinesse)
{
    RunLater({
        {"king with the nine fourth: the nine",
         {"3t", 3, {"KJT9.K32.K32.543", "AQ.QJ4.QJ94.KJ62", "8764.A54.A54.A7", "3.T986.T76.Q98"}, "", Trick{{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "S9"},
        {"king-ten-nine with the jack out: the nine",
         {"3t", 3, {"KT9.K32.K32.5432", "AQJ.QJ4.QJ94.KJ", "8764.A54.A54.A7", "3.T986.T76.Q986"}, "", Trick{{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "S9"},
        {"king-ten-nine with the jack played: not the nine",
         {"3t", 3, {"KT9.K32.K32.5432", "AQ.QJ4.QJ94.KJ6", "8764.A54.A54.A7", "3.T986.T76.Q98"}, "J..", Trick{{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "!S9"},
        {"Basic level: not the nine",
         {"3t", 3, {"KJT9.K32.K32.543", "AQ.QJ4.QJ94.KJ62", "8764.A54.A54.A7", "3.T986.T76.Q98"}, "", Trick{{3, "S2"}, {4, "S3"}}, 1},
         [](DummyThirdFacts&) { Prefs.Basic = 1; }, "!S9"},
    });
}

TEST(DummyThirdInnerBlock, KingNineRisesForThePlanInClubs)
{
    // Three notrump after West's one heart and South's overcall; the
    // side's clubs are marked long beside the five-card spades, the club
    // king is out and the declarer holds ace-jack-ten-nine there.
    const Table t{"3t", 3, {"KJT9.432.Q32.543", "AQ6.QJT.K54.KJ62", "8764.AK5.AJT9.A", "3.9876.876.QT987"}, "",
                  Trick{{3, "S2"}, {4, "S3"}}, 1};
    auto afterOvercall = [](i32 tricksDone) {
        return [tricksDone](DummyThirdFacts& f) {
            f.TricksDone = tricksDone;
            f.OppsFirstBid = TCallRec{'1', 'h', 'W'};
            Auction.FirstBidEW = f.OppsFirstBid;
            OvercallerNS = 'S';
            FiveCdSuit = kSpades;
            MarkLongSuit(kClubs);
        };
    };
    RunLater({{"trick two: the king, clubs planned", t, afterOvercall(1), "SK"}});
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_FALSE(LeadPlan.DeclMark);
    RunLater({{"trick three: the nine, no plan", t, afterOvercall(2), "S9"}});
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);
}

TEST(DummyThirdInnerBlock, CheapestWinnerAfterDummysOwnWin)
{
    const Table t{"3t", 3, {"A98.K32.K32.5432", "KQ.QJ4.QJ94.KJ6", "T86.A54.A54.A76", "3.T986.T76.Q98"}, "J43..",
                  kSpadeTwoFive, 1};
    RunLater({
        {"dummy won the last spade: the cheapest winner", t,
         [](DummyThirdFacts&) {
             WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false};
             CombinedSpades(8);
         },
         "S8"},
        {"the declarer won the last spade: not this rule", t,
         [](DummyThirdFacts&) {
             WinnerMemo = TWinnerMemoRec{kSouth, kSpades, false};
             CombinedSpades(8);
         },
         "!S8"},
    });
}

TEST(DummyThirdInnerBlock, SecondCardKeepingTheSuit)
{
    // Four hearts with the top trumps out; the declarer leads his last
    // spade, West covers with the jack, dummy holds ace-queen-ten.
    const Trick nineJack{{3, "S9"}, {4, "SJ"}};
    RunLater({
        {"the side's only winners in spades: the queen, and a plan in spades",
         {"4h", 3, {"AQT4.432.Q32.543", "K6.AK.K9876.KJ6", ".QJ8765.J54.T72", "3.T9.AT.AQ98"}, "", nineJack, 1},
         nullptr, "SQ"},
    });
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_FALSE(PlanHoldF);
    RunLater({
        {"dummy's club ace outside: not this rule",
         {"4h", 3, {"AQT4.432.A32.543", "K6.AK.K9876.KJ6", ".QJ8765.J54.T72", "3.T9.QT.AQ98"}, "", nineJack, 1},
         nullptr, "*"},
    });
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
}

TEST(DummyThirdInnerBlock, FinesseSuitAfterDeclarersWin)
{
    const Table t{"3t", 3, {"AJ4.K32.K32.5432", "KQ6.QJ4.QJ94.KJ", "T987.A54.A54.A7", "3.T986.T76.Q986"}, "",
                  kSpadeTwoFive, 1};
    RunLater({
        {"declarer won the last spade, the finesse suit: the jack as winner", t,
         [](DummyThirdFacts&) {
             WinnerMemo = TWinnerMemoRec{kSouth, kSpades, true};
             FinesseSuit = kSpades;
         },
         "SJ"},
    });
    EXPECT_EQ(WinningCard.Seat, kNorth);
    EXPECT_EQ(WinningCard.Rank, kJack);
}

TEST(DummyThirdInnerBlock, SecondCardFinesseTest)
{
    struct Case {
        const char* Name;
        Table T;
        bool Want;
    } cases[] = {
        {"ace-jack over a low card, the king and queen out",
         {"3t", 3, {"AJ4.K32.K32.5432", "KQ6.QJ4.QJ94.KJ", "T987.A54.A54.A7", "3.T986.T76.Q986"}, "", kSpadeTwoFive, 1}, true},
        {"ace-king: two top winners",
         {"3t", 3, {"AK4.K32.K32.5432", "QJ6.QJ4.QJ94.KJ", "T987.A54.A54.A7", "3.T986.T76.Q986"}, "", kSpadeTwoFive, 1}, false},
        {"ace-ten: the second card below the jack",
         {"3t", 3, {"AT4.K32.K32.5432", "KQJ.QJ4.QJ94.KJ", "9876.A54.A54.A7", "3.T98.T76.Q9865"}, "", kSpadeTwoFive, 1}, false},
        {"declarer out of the suit",
         {"3t", 3, {"AJ4.K32.K32.5432", "KQ6.QJ4.QJ94.KJ", "T987.A54.A54.A7", "3.T986.T76.Q986"}, "",
          Trick{{3, "H4"}, {4, "H6"}}, 1}, false},
        {"king out but no master: queen-jack",
         {"3t", 3, {"QJ4.K32.K32.5432", "AK6.QJ4.QJ94.KJ", "T987.A54.A54.A7", "3.T986.T76.Q986"}, "", kSpadeTwoFive, 1}, false},
    };
    for (const Case& c : cases) {
        SetTable(c.T);
        DummyThirdFacts f;
        f.LedSuit = CurrentTrick[1].Suit;
        f.Trump = DealState.TrumpSuit;
        f.Partner = kSouth;
        CurSuit = f.LedSuit;
        FindLowestWinningCd(false);
        EXPECT_EQ(SecondCardFinesseHolds(f), c.Want) << c.Name;
    }
}
