// The declarer's third hand after dummy's lead, on tricks in progress.
#include <gtest/gtest.h>

#include <functional>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_fourth_services.h"
#include "play/third_hand/third_fourth.h"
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
        LowWinnerFoundF = false;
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

// The trump counts the table's played spades stand for.
void TrumpsAllPlayedOrHeld()
{
    TrumpsPlayedNS = 4;
    TrumpsPlayedEW = 5;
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

TEST(DeclThirdHandRules, LaterFirstGroupAndSecondGroup)
{
    // Dummy (North) leads a low spade and East wins with the ace.
    const Trick aceOverDummy{{1, "S2"}, {2, "SA"}};
    // Four spades by South with every trump accounted for: dummy leads a
    // trump and East, out of them, discards a club.
    const Trick trumpLed{{1, "S5"}, {2, "C9"}};
    const char* allTrumpsGone = "AT987643";
    RunCases({
        {"follows with the cheapest card under the opponent's ace",
         {"3t", 3, {"53.K3.A.", "3.QJ.K.9", "K74.2..", "QJ.54.2."}, "", aceOverDummy, 3}, nullptr, "S4"},
        {"with no card of the suit under the ace the rules pass it by",
         {"3t", 3, {"53.K3.A.", "3.QJ.K.9", ".A2.Q.J", "QJ.54.2."}, "", aceOverDummy, 3}, nullptr, "-"},
        {"trumps led with dummy void in hearts and South's heart a loser: South follows in trumps",
         {"4s", 3, {"2..KQ.AK", "..JT9.QJT", "KQJ.Q5.32.2", ".AK4.87.98"}, allTrumpsGone, trumpLed, 3},
         TrumpsAllPlayedOrHeld, "SK"},
        // The first group ends there without a card; the later groups then
        // follow under dummy's trump, which wins the trick.
        {"with South's master heart the first group leaves the card to the later ones",
         {"4s", 3, {"2..KQ.AK", "..JT9.QJT", "KQJ.A5.32.2", ".KQ4.87.98"}, allTrumpsGone, trumpLed, 3},
         TrumpsAllPlayedOrHeld, "SK"},
    });
}

TEST(DeclThirdHandServices, SlamMarkedSuitDiscardAndSharedMaster)
{
    SetTable({"6t", 3, {"Q2.K32.K3.32", "J3.J9.J9.J98", "A4.Q54.A4.Q54", "K9.T8.T8.T76"}, "", {{1, "C2"}}, 3});
    NTSlamSuitMarks = {};
    EXPECT_FALSE(AnyNTSlamSuitMarked());
    EXPECT_FALSE(FindMarkedSuitLowDiscard());
    EXPECT_EQ(CurSuit, kDiamonds);  // the last suit tried
    // Spades are marked but South's ace is the master there; hearts are
    // marked and topped by the queen.
    NTSlamSuitMark(kSpades) = NTSlamSuitMark(kHearts) = true;
    EXPECT_TRUE(AnyNTSlamSuitMarked());
    EXPECT_FALSE(FindMarkedSuitLowDiscard());
    // Diamonds marked too and topped by the jack: the four goes.
    SetTable({"6t", 3, {"Q2.K32.K3.32", "J3.J9.J9.J98", "A4.Q54.A4.J54", "K9.T8.T8.T76"}, "", {{1, "C2"}}, 3});
    NTSlamSuitMark(kSpades) = NTSlamSuitMark(kHearts) = NTSlamSuitMark(kDiamonds) = true;
    EXPECT_TRUE(FindMarkedSuitLowDiscard());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(Hands[kSouth][kDiamonds][ChosenCardIdx].Rank, kFour);
    NTSlamSuitMarks = {};

    // South's ace of spades is the master and North holds spades.
    CurSuit = kClubs;
    EXPECT_TRUE(MasterWherePartnerHolds());
    EXPECT_EQ(CurSuit, kClubs);
    // North void in spades and clubs, where South's aces are masters.
    SetTable({"6t", 3, {".K32..Q543", "J3.J9.J9.J98", "A4.Q54.A4.J54", "K9.T8.T8.T76"}, "", {{1, "D2"}}, 3});
    EXPECT_FALSE(MasterWherePartnerHolds());
}
