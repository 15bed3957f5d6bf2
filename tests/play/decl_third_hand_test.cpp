// The declarer's third hand after dummy's lead, on tricks in progress.
#include <gtest/gtest.h>

#include <functional>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_fourth/third_fourth.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DeclCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;  // plan memory set after the table
    const char* Want;              // "-" when the chain leaves the card undecided
};

void RunCases(const std::vector<DeclCase>& cases)
{
    for (const DeclCase& c : cases) {
        SetTable(c.T);
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;  // as the dispatch leaves it
        bool done = false;
        DeclThirdHandRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

void HeartFinesseLed()
{
    FinesseSuit = kHearts;
    LdToPartnerF = true;
}

} // namespace

TEST(DeclThirdHandRules, OpeningRules)
{
    // Dummy (North) leads its last heart toward South's ace-queen.
    const char* north = "AK2..KQJ2.54322";
    const Trick heartLed{{1, "H3"}, {2, "H5"}};
    // Dummy leads the ace of diamonds; South has none.
    const Trick diamondAce{{1, "DA"}, {2, "D2"}};
    RunCases({
        {"finesses the queen from the ace-queen while the king is out",
         {"3t", 3, {north, "543.KJ5.98.T987", "QJ6.AQ2.A543.AK", "T987.T98.T76.QJ"}, "", heartLed, 3},
         HeartFinesseLed, "HQ"},
        {"no finesse once the king has gone",
         {"3t", 3, {north, "543.J5.98.T987", "QJ6.AQ2.A543.AK", "T987.T98.T76.QJ"}, ".K", heartLed, 3},
         HeartFinesseLed, "-"},
        {"no finesse without the plan of the lead toward it",
         {"3t", 3, {north, "543.KJ5.98.T987", "QJ6.AQ2.A543.AK", "T987.T98.T76.QJ"}, "", heartLed, 3}, nullptr,
         "-"},
        {"discards a losing singleton under dummy's winner",
         {"4s", 3, {"AK2.K2.K32.AKQ3", "543.J5.A98.T987", "QJT9876.AQ43.5.", "..QJT764.J654"}, "", diamondAce, 3},
         nullptr, "C5"},
    });
}

TEST(DeclThirdHandDispatchTests, DiscardSingletonToStartRuffing)
{
    // Four spades by South; dummy, with trumps and hearts only, leads a
    // heart. South's singleton club goes, to be ruffed later in dummy,
    // when a fourth suit lacks the side's master.
    const auto ask = [](const char* south) {
        SetTable({"4s", 3, {"T98.K76..", "43.QJ.T98.KJ", south, "A765.T983.AKQ."}, "", {{1, "H2"}, {2, "H4"}}, 3});
        CurSuit = kHearts;
        LeadPlan = TLeadPlanRec{};
        RuffPlanF = PlanHoldF = false;
        return DiscardSingletonForRuffPlan();
    };
    EXPECT_TRUE(ask("KQJ2.A5.5.Q7432"));
    EXPECT_EQ(CursorCardText(), "C5");
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(RuffPlanF);
    EXPECT_TRUE(PlanHoldF);
    // With the master of diamonds too there is no suit to give up: the
    // cursor goes back to the suit led.
    EXPECT_FALSE(ask("KQJ2.A5.5.A7432"));
    EXPECT_EQ(CurSuit, kHearts);
    EXPECT_FALSE(RuffPlanF);
}
