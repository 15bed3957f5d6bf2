// Dummy's third hand after the declarer's lead, and the small tests of the
// third-hand rules.
#include <gtest/gtest.h>

#include <functional>

#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/third_fourth.h"
#include "play/third_hand/third_hand_tests.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DummyCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    const char* Want;  // "-" when the chain leaves the card undecided
};

void RunCases(const std::vector<DummyCase>& cases)
{
    for (const DummyCase& c : cases) {
        SetTable(c.T);
        SeatSuitMemo = TSeatSuitMemoRec{};
        SafePlayPlan = TSafePlayPlanRec{};
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        bool done = false, skip = true;
        DummyThirdHandRules(done, skip);
        EXPECT_FALSE(skip) << c.Name;  // cleared on every call
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

void HeartsPlannedForDummy() { SeatSuitMemo = TSeatSuitMemoRec{kNorth, kHearts}; }

} // namespace

TEST(DummyThirdHandRules, RecordedSuitPlan)
{
    // South leads the ace of hearts in three notrump; dummy (North) plays third.
    const Trick heartAce{{3, "HA"}, {4, "H2"}};
    const char* east = "QJ9.J654.J94.KJT";
    const char* south = "543.A98.AQ8.AK76";
    const char* west = "T876.T3.T765.Q98";
    RunCases({
        {"a single card is played and the plan cleared", {"3t", 3, {"AK2.5.K32.5432", east, south, west}, "", heartAce, 1},
         HeartsPlannedForDummy, "H5"},
        {"two cards under partner's winner with the master: the lower",
         {"3t", 3, {"AK2.KQ.K32.5432", east, south, west}, "", heartAce, 1}, HeartsPlannedForDummy, "HQ"},
        {"three cards: the one above the lowest", {"3t", 3, {"AK2.Q73.K32.543", east, south, west}, "", heartAce, 1},
         HeartsPlannedForDummy, "H7"},
        {"no plan: the cheapest card under partner's ace", {"3t", 3, {"AK2.Q73.K32.543", east, south, west}, "", heartAce, 1},
         nullptr, "H3"},
    });
    SetTable({"3t", 3, {"AK2.5.K32.5432", east, south, west}, "", heartAce, 1});
    HeartsPlannedForDummy();
    CurSuit = kHearts;
    bool done = false, skip = false;
    DummyThirdHandRules(done, skip);
    EXPECT_EQ(SeatSuitMemo.Seat, 0);
}

TEST(DummyThirdHandRules, DummysOwnLengthsAfterTheDispatchsSetUp)
{
    // South leads a club in four spades and West wins with the ace; dummy
    // (North) is void and ruffs with its lowest trump. The dispatch's set-up
    // runs first, as at the table, so the held lengths are those it leaves.
    struct Case {
        const char* Name;
        const char* South;
        i32 TrumpsPlayed;
    };
    const Trick clubAce{{3, "C2"}, {4, "CA"}};
    const Case cases[] = {
        {"declarer longer in trumps than dummy", "632.A..", 8},
        {"declarer shorter in trumps than dummy", "6.A..", 10},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {"54.K..2", ".QJ.K.K", c.South, ".T9.Q.Q"}, "", clubAce, 1});
        TrumpsPlayedNS = c.TrumpsPlayed;
        TFollowFacts f;
        ComputeFollowFacts(f);
        bool done = false, skip = false;
        DummyThirdHandRules(done, skip);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), "S4") << c.Name;
    }
}

TEST(ThirdHandTests, TrumpsAgainstTheOpponents)
{
    struct Case {
        const char* South;
        const char* East;
        const char* West;
        bool TopOverSecond, SecondSlotBeats;
    } cases[] = {
        {"K2.5432.5432.543", "AQ.5432.5432.54", "J.5432.5432.543", true, false},
        {"J2.5432.5432.543", "AQ.5432.5432.54", "K.5432.5432.543", false, false},
        {"KQ.5432.5432.543", "A.5432.5432.5432", "J.5432.5432.543", true, true},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 1, {"5432.A.A.A", c.East, c.South, c.West}, "", {}, 3});
        EXPECT_EQ(TopTrumpOverOppsSecond(), c.TopOverSecond) << c.South;
        EXPECT_EQ(TrumpSlotBeatsOpps(2), c.SecondSlotBeats) << c.South;
    }
}

TEST(ThirdHandTests, NotedSuitOfTheSide)
{
    SetTable({"4s", 1, {"", "", "", ""}, "", {}, 3});
    SeatSuitFlags = {};
    EXPECT_EQ(FirstSideNotedSuit(), 0);
    SeatSuitFlagOf(kNorth, kDiamonds) = true;
    SeatSuitFlagOf(kEast, kHearts) = true;
    EXPECT_EQ(FirstSideNotedSuit(), kDiamonds);
    SeatSuitFlagOf(kSouth, kClubs) = true;
    EXPECT_EQ(FirstSideNotedSuit(), kClubs);
    SeatSuitFlags = {};
}

TEST(ThirdHandTests, SmallSlamTrumpQueenAndSharedDoubleton)
{
    // A trump lead: the seat and partner both hold two small diamonds.
    const char* north = "AK2.AK32.32.A432";
    const char* south = "JT98.QJ54.54.KQ";
    for (const char* call : {"6s", "7s"}) {
        SetTable({call, 3, {north, "Q76.T98.AKQJ.J9", south, "543.76.T9876.T8"}, "", {{4, "S3"}}, 1});
        CurSuit = kSpades;
        EXPECT_EQ(SlamTrumpQueenOutBothDoubleton(), std::string(call) == "6s") << call;
    }
}
