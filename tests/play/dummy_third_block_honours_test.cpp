// Dummy's third hand after the declarer's lead, the main block after the
// finesse group: honours early in notrump, the master trump on declarer's
// trump lead, king-jack and ace-jack-ten holdings and the second trump
// while a plan runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_master_tests.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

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
        PlanActiveF = PlanKeepF = false;
        BidHand = {};
        DummyShape = TDummyShapeRec{};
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

// Dummy's dealt spades, top down.
std::function<void()> DealtSpades(std::vector<i32> ranks, std::function<void()> more = nullptr)
{
    return [ranks, more] {
        for (std::size_t k = 0; k < ranks.size(); ++k) BidHand[kSpades][static_cast<i32>(k) + 1].Rank = ranks[k];
        if (more) more();
    };
}

const char* const kEast = "Q.QJ4.QJ94.KJT9";
const char* const kWest = "9.T93.T765.Q876";

} // namespace

TEST(DummyThirdBlockHonours, JackOverTheTen)
{
    RunCases({
        {"ace gone, the ten winning: the jack", {"3t", 3, {"QJ4.AK2.K32.543", "K8.QJ4.QJ94.KJ", "765.8765.A8.A2", "T3.T93.T765.Q98"}, "A...", {{3, "S5"}, {4, "ST"}}, 1},
         BasicLevel, "SJ"},
        {"the nine winning: not this rule, the later rules play the jack", {"3t", 3, {"QJ4.AK2.K32.543", "K8.QJ4.QJ94.KJ", "765.8765.A8.A2", "T3.T93.T765.Q98"}, "A...", {{3, "S5"}, {4, "S9"}}, 1},
         BasicLevel, "SJ"},
        {"nothing high played: not this rule, the later rules play the jack", {"3t", 3, {"QJ4.AK2.K32.543", "K8.QJ4.QJ94.KJ", "765.8765.A8.A2", "T3.T93.T765.Q98"}, "", {{3, "S5"}, {4, "ST"}}, 1},
         BasicLevel, "SJ"},
    });
}

TEST(DummyThirdBlockHonours, KingJackAfterTheAce)
{
    RunCases({
        {"no finesse elsewhere: the jack", {"3t", 3, {"KJ43.K32.K32.54", "Q8.QJ4.QJ94.KJ", "8652.A54.A8.A2", "T9.T96.T765.Q98"}, "A...", {{3, "S2"}, {4, "S9"}}, 1},
         BasicLevel, "SJ"},
        {"declarer's ace over dummy's queen elsewhere: the king", {"3t", 3, {"KJ43.Q2.K432.54", "Q8.K94.QJ9.KJ", "8652.AJ5.A8.A2", "T9.T86.T765.Q98"}, "A...", {{3, "S2"}, {4, "S9"}}, 1},
         BasicLevel, "SK"},
    });
}

TEST(DummyThirdBlockHonours, AceJackTen)
{
    RunCases({
        {"dealt ace-jack-ten: the jack", {"3t", 3, {"AJT4.AK2.K32.54", "Q83.QJ4.QJ94.KJ", "7652.8765.A8.A2", "K9.T93.T765.Q98"}, "", {{3, "S2"}, {4, "S3"}}, 1},
         DealtSpades({kAce, kJack, kTen, kFour}, BasicLevel), "SJ"},
    });
}

TEST(DummyThirdBlockHonours, TouchingCover)
{
    RunCases({
        {"the queen over the jack: dummy covers", {"3t", 3, {"K64.AK2.K32.543", "A8.QJ4.QJ94.KJ", "J753.8765.A8.A2", "QT9.T93.T765.Q9"}, "", {{3, "SJ"}, {4, "SQ"}}, 1},
         nullptr, "S4"},
        {"Basic level: not this rule, the later rules play the king", {"3t", 3, {"K64.AK2.K32.543", "A8.QJ4.QJ94.KJ", "J753.8765.A8.A2", "QT9.T93.T765.Q9"}, "", {{3, "SJ"}, {4, "SQ"}}, 1},
         BasicLevel, "SK"},
    });
}

TEST(DummyThirdBlockHonours, MasterTrumpOnDeclarersLead)
{
    RunCases({
        {"ace-king of trumps, a side suit to cash: the king", {"4s", 3, {"AK5.432.432.AK3", "QT4.AKQ.KQJ9.QJ", "J8763.8765.A8.", ".JT9.T765.T98762"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         nullptr, "SK"},
        {"a kept plan: not this rule, the later rules play the ace", {"4s", 3, {"AK5.432.432.AK3", "QT4.AKQ.KQJ9.QJ", "J8763.8765.A8.", ".JT9.T765.T98762"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         [] { PlanKeepF = true; }, "SA"},
    });
    EXPECT_EQ(PlanSuits[0], 0);
    RunCases({
        {"the plan suit is the one declarer is void in: diamonds", {"4s", 3, {"AK5.432.432.AK3", "QT4.AKQ.KQJ9.QJ", "J8763.8765.A8.", ".JT9.T765.T98762"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         nullptr, "SK"},
    });
    EXPECT_EQ(PlanSuits[0], kDiamonds);
}

TEST(DummyThirdBlockHonours, SecondTrumpWhilePlanRuns)
{
    RunCases({
        {"a high second trump", {"4s", 3, {"KT5.AK2.K32.543", "QJ4.QJ4.QJ94.K", "A87632.8765.A8.", "9.T93.T765.QJT9"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         [] { PlanSuits[0] = kHearts; PlanActiveF = true; }, "ST"},
        {"no plan running: not this rule, the later rules play the king", {"4s", 3, {"KT5.AK2.K32.543", "QJ4.QJ4.QJ94.K", "A87632.8765.A8.", "9.T93.T765.QJT9"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         nullptr, "SK"},
        {"the plan is in trumps: not this rule, the later rules play the king", {"4s", 3, {"KT5.AK2.K32.543", "QJ4.QJ4.QJ94.K", "A87632.8765.A8.", "9.T93.T765.QJT9"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         [] { PlanSuits[0] = kSpades; PlanActiveF = true; }, "SK"},
    });
}

TEST(DummyThirdBlockHonours, CashTheMasterWhenDeclarerIsOut)
{
    RunCases({
        {"declarer led his last spade", {"3t", 3, {"AJ3.AK2.K32.543", "Q8.QJ4.AJ94.KJ", ".8765.Q8.QT962", "KT9.T93.T765.A9"}, "", {{3, "S2"}, {4, "S9"}}, 1},
         nullptr, "SA"},
    });
}

TEST(DummyThirdBlockHonours, TrumpSlotAndCardsOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        const char* Played;
        i32 WantSlot;
        bool WantOneOut;
    } cases[] = {
        {"ace-king: the top", "AK5.432.432.432", "QT4.AKQ.KQJ9.QJ", "", 1, false},
        {"ace-nine: the top", "A95.432.432.432", "QT4.AKQ.KQJ9.QJ", "", 1, false},
        {"ace-queen, the king out: the second", "AQ5.432.432.432", "KT4.AKQ.KQJ9.QJ", "", 2, false},
        {"the king played, one trump out: the top", "AQ5.432.432.432", "T.AKQ.KQJ9.QJ", "KJ94..", 1, true},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {c.North, c.East, "J8762.8765.A8.", ".JT9.T765.T98762"}, c.Played, {}, 1});
        CurSuit = kSpades;
        EXPECT_EQ(TopOrSecondTrumpSlot(), c.WantSlot) << c.Name;
        EXPECT_EQ(CurSuit, kSpades) << c.Name;
        EXPECT_EQ(OneCardOutstanding(), c.WantOneOut) << c.Name;
    }
}
