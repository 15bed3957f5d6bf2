// A defender's lead tests against dummy's holding and the auction, on fixed
// deals with West (a defender) on lead and South declaring spades.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/play_state.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LeadTestCase {
    const char* Name;
    Table T;
    std::function<bool()> Test;
    bool Want;
    i32 WantChosen;  // -1: not checked
    i32 WantCurSuit = 0;  // 0: CurSuit put back
    std::function<void()> Setup = nullptr;
};

void RunCases(const std::vector<LeadTestCase>& cases)
{
    for (const LeadTestCase& c : cases) {
        SetTable(c.T);
        AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
        CurSuit = kHearts;
        ChosenSuit = 0;
        if (c.Setup) c.Setup();
        const i32 seat = CurSeat;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        if (c.WantChosen >= 0) {
            EXPECT_EQ(ChosenSuit, c.WantChosen) << c.Name;
        }
        EXPECT_EQ(CurSuit, c.WantCurSuit != 0 ? c.WantCurSuit : kHearts) << c.Name;
        EXPECT_EQ(CurSeat, seat) << c.Name;
    }
}

} // namespace

TEST(DefenderLeadTestsVsDummy, HoldingsAgainstDummy)
{
    const char* clubsGone = "..AJT9876543";
    RunCases({
        {"the king over dummy's queen, nobody else holds clubs",
         {"4s", 3, {"AK2.Q43.Q.AK432", "543.KJ92..QJT9", "QJT976.A5..876", "8.T876.K2.5"}, clubsGone, {}, 4},
         OutrankDummyTwoHandSuit, true, kClubs},
        {"dummy's king over the leader's queen",
         {"4s", 3, {"AK2.Q43.K.AK432", "543.KJ92..QJT9", "QJT976.A5..876", "8.T876.Q2.5"}, clubsGone, {}, 4},
         OutrankDummyTwoHandSuit, false, 0},
        {"every trump left is dummy's",
         {"4s", 3, {"AK2.Q43.Q.AK432", ".KJ92..QJT9", ".A5.K2.876", ".T876.J3.5"}, "QJT9876543", {}, 4},
         DummyHoldsAllTrumpsLeft, true, -1},
        {"declarer still holds trumps",
         {"4s", 3, {"AK2.Q43.Q.AK432", ".KJ92..QJT9", "3.A5.K2.876", ".T876.J3.5"}, "QJT987654", {}, 4},
         DummyHoldsAllTrumpsLeft, false, -1},
        {"an unbid heart suit through dummy's A-x-x to the leader's jack",
         {"4s", 3, {"AK2.A43.KQ3.A432", "543.KQ92.A98.T98", "QJT976.765.54.K6", "8.JT8.JT762.QJ75"}, "", {}, 4},
         UnbidSuitThroughDummyAce, true, kHearts},
        {"not through dummy's A-T-x",
         {"4s", 3, {"AK2.AT3.KQ3.A432", "543.KQ92.A98.T98", "QJT976.765.54.K6", "8.J84.JT762.QJ75"}, "", {}, 4},
         UnbidSuitThroughDummyAce, false, 0},
    });
}

TEST(DefenderLeadTestsVsDummy, TrumpLeadAndDummyRuff)
{
    RunCases({
        {"a trump lead when the leader holds A-K-T-x of the suit bid",
         {"4s", 3, {"AK2.Q43.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AKT85.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, true, kSpades, 0, [] { AuctionSuit1 = kHearts; }},
        {"no trump lead when the third card is below the ten",
         {"4s", 3, {"AK2.QT3.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AK854.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, false, 0, 0, [] { AuctionSuit1 = kHearts; }},
        {"no trump lead when the suit was never bid",
         {"4s", 3, {"AK2.Q43.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AKT85.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, false, 0},
        {"dummy void in clubs with one trump: force it to ruff",
         {"4s", 3, {"2.Q43..AKQ5432", "543.KJ92.A98.T9", "AKQJT9.A5.KQ5.J", "876.T876.JT7643."}, "", {}, 4},
         ForceDummyRuffSuit, true, kClubs, kClubs},
        {"no force while dummy holds two trumps",
         {"4s", 3, {"32.Q43..AKQ542", "54.KJ92.A98.T93", "AKQJT9.A5.KQ5.J", "876.T876.JT7643."}, "", {}, 4},
         ForceDummyRuffSuit, false, 0},
    });
}
