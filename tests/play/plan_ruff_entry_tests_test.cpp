// The declaring side's plan, ruff and entry tests on fixed hands: North on
// lead in a spade contract, partner South; East and West hold the rest
// (a card in neither North's nor South's hand nor played is out).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_state.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthOnLead(const std::string& north, const std::string& south, const std::string& east = "...",
                 const std::string& west = "...", const char* contract = "4s")
{
    SetContract(contract, kNorth);
    PlayedCards = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = PlanRecFlag = LdToPartnerF = false;
    PlanHoldF = true;  // a held plan shows which tests release it
    LeadPlan = TLeadPlanRec{};
    FinesseSuit = 0;
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, west);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    CurSuit = kClubs;
    ChosenSuit = 0;
}

} // namespace

TEST(PlanRuffEntryTests, TestsThatRecordAPlan)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        std::function<bool()> Test;
        i32 Want;          // ChosenSuit after the test, 0 for no
        i32 Plan;          // the plan suit written, 0 for none
        i32 PlanSeat;      // LeadPlan's seat written, 0 for none
    } cases[] = {
        {"K-x opposite Q-10-x-x, the ace out", "65.K5.6543.65432", "987.QT32.AKQ.AKQ", FindHonourDoubletonPartnerTen,
         kHearts, kHearts, kSouth},
        {"K-x opposite Q-J-x-x has no ten second", "65.K5.6543.65432", "987.QJ32.AKQ.AKQ",
         FindHonourDoubletonPartnerTen, 0, 0, 0},
        {"a fresh A-K-Q suit in five cards", "65.AK5.6543.6543", "987.Q2.AKQ.AKQ", FindFreshShortTopHonourSuit,
         kHearts, kHearts, 0},
        {"A-K-Q in six cards is too long", "65.AK5.654.6543", "987.Q32.AKQ.AKQ", FindFreshShortTopHonourSuit, 0, 0,
         0},
        {"K-J-x opposite A-x, the queen out", "65.KJ5.6543.6543", "987.A2.AKQ.AKQ", FindSplitTopsQueenOut, kHearts,
         kHearts, kSouth},
        {"9-8-x opposite K-10-7-6, seven cards", "65.982.AKQ3.AKQ3", "T87.KT76.JT9.JT9", FindKingSevenCardFinesse,
         kHearts, 0, kNorth},
        {"dealt four, K-Q-J accounted, the ace out", "65.KQJ5.654.654", "987.32.AKQ.AKQ", FindKQJFourAceOut, kHearts,
         kHearts, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthOnLead(c.North, c.South);
        const bool found = c.Test();
        EXPECT_EQ(found, c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(PlanSuits[0], c.Plan);
        EXPECT_EQ(LeadPlan.DeclSeat, c.PlanSeat);
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
    }
}

TEST(PlanRuffEntryTests, FinessePlansLeadATrumpFirst)
{
    // A-10-x of hearts and of clubs opposite four headed by the ten or
    // better, king and queen out in both: the later suit is the plan.
    NorthOnLead("65.AT5.AJ5.65432", "987.J432.T432.9");
    EXPECT_TRUE(PlanFinesseLeadTrump());
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_EQ(FinesseSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(ChosenSuit, kSpades) << "a trump goes first";
    EXPECT_TRUE(LdToPartnerF);
    // Without such a suit nothing is written.
    NorthOnLead("65.K95.AJ5.65432", "987.J432.9432.9");
    EXPECT_FALSE(PlanFinesseLeadTrump());
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_EQ(ChosenSuit, 0);
    EXPECT_FALSE(LdToPartnerF);
}

TEST(PlanRuffEntryTests, PartnersAceQueenAfterTheTopHonours)
{
    // A-K-Q of hearts alone (four together) and partner's A-Q-x-x of clubs
    // opposite three small, the king out.
    NorthOnLead("65432.AKQ.432.65", "987.65.AQ65.9872");
    EXPECT_TRUE(FindPartnerAQSuitAfterAKQ());
    EXPECT_EQ(ChosenSuit, kClubs);
    EXPECT_TRUE(PlanRecFlag);
    // Without partner's A-Q: no, but the A-K-Q suit stays chosen and planned.
    NorthOnLead("65432.AKQ.432.65", "987.65.KJ65.T987");
    EXPECT_FALSE(FindPartnerAQSuitAfterAKQ());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_FALSE(PlanRecFlag);
}

TEST(PlanRuffEntryTests, RuffPlansInTheTrumpSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        std::function<bool()> Test;
        i32 Want;
    } cases[] = {
        // The dummy leads: the count it compares is its own trump length.
        // Three trumps of South's against the opponents' four.
        {"the opponents hold more trumps than the leader", "JT9876.98.AK6.", "AKQ.652.5432.432", "5432...",
         PlanLowSuitRuffByPartner, 0},
        // Four trumps against four, South's jack over East's five; North is
        // void in South's low diamonds.
        {"the leader's trumps outlast theirs, partner void in the low suit", "T9876.987.AK6.", "AKQJ.65.5432.432",
         "5432...", PlanLowSuitRuffByPartner, kDiamonds},
        {"partner's second trump under East's ten", "J84.9872.AK76.8", "AKQ32.65.543.432", "T9765...",
         PlanRuffPartnerHighTrumps, 0},
        {"partner shorter, the ten second over the eight, a doubleton to ruff", "JT9.9872.AK76.8",
         "AKQ32.65.543.432", "8764...", PlanRuffPartnerHighTrumps, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthOnLead(c.North, c.South, c.East);
        SeatToPlay(kSouth);
        DeriveStartOfPlay();
        CurSuit = kClubs;
        const bool found = c.Test();
        EXPECT_EQ(found, c.Want != 0);
        if (c.Want != 0) {
            EXPECT_EQ(ChosenSuit, c.Want);
            EXPECT_EQ(PlanSuits[0], c.Want);
            EXPECT_TRUE(PlanKeepF);
            EXPECT_FALSE(PlanHoldF);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(PlanRuffEntryTests, RuffAndEntryTests)
{
    // Each hand ruffs the other's suit: North's hearts, South's diamonds.
    NorthOnLead("AKQ2.65432.5432.", "JT98..AK7.98765");
    EXPECT_TRUE(FindCrossRuffSuits());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(CurSeat, kNorth) << "the seat comes back from partner's side";
    // In notrump nobody ruffs.
    NorthOnLead("AKQ2.65432.5432.", "JT98..AK7.98765", "...", "...", "3t");
    EXPECT_FALSE(FindCrossRuffSuits());

    // Trumps and clubs against partner's singleton club and a trump.
    NorthOnLead("AK2..Q5.", "J.5432.4.");
    EXPECT_TRUE(TwoSuiterToPartnerSingleton());
    EXPECT_EQ(ChosenSuit, kClubs);
    NorthOnLead("AK2..Q.", "J.5432.4.");
    EXPECT_FALSE(TwoSuiterToPartnerSingleton()) << "a singleton of North's own is not two cards";

    // A-x-x over partner's singleton heart, partner holding trumps.
    NorthOnLead("AK2.A32.5432.432", "QJT9.5.AKQ9.8765");
    EXPECT_TRUE(PartnerSingletonUnderMaster());
    EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
    NorthOnLead("AK2.AK3.5432.432", "QJT9.5.AKQ9.8765");
    EXPECT_FALSE(PartnerSingletonUnderMaster()) << "A-K: two winners on top";

    // No plan suit, or trumps as the plan: no at once.
    NorthOnLead("AK2..Q5.", "J.5432.4.");
    PlanSuits[0] = 0;
    EXPECT_FALSE(PlannedSuitOppsOneCard());
    PlanSuits[0] = kSpades;
    EXPECT_FALSE(PlannedSuitOppsOneCard());
    EXPECT_EQ(ChosenSuit, 0) << "nothing was asked";
}

TEST(PlanRuffEntryTests, ShortHonoursInTheLongSuitWithoutAnEntry)
{
    // No suit matches: ChosenSuit is cleared.
    NorthOnLead("AK2.65.5432.432", "QJT.9872.AK6.65");
    ChosenSuit = kHearts;
    EXPECT_FALSE(FindHonourShortLongSuitNoEntry());
    EXPECT_EQ(ChosenSuit, 0);
}

TEST(PlanRuffEntryTests, ChainSteps)
{
    NorthOnLead("AK2.65.5432.432", "QJT.9872.AK6.65");
    ChosenSuit = kClubs;
    PlanChosenSuitForPartner();
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(LeadPlan.DeclMark);

    // Partner's singleton club, North void in diamonds where partner holds
    // K second: the side holds 3 diamonds against 6 clubs.
    NorthOnLead("AK2.65.65432.", "QJT.9872.A.AK6");
    i32 s1 = 0;
    EXPECT_TRUE(PlanVoidSuitPartnerKing(s1));
    EXPECT_EQ(s1, kClubs);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    EXPECT_EQ(ChosenSuit, kSpades) << "a trump is led";
    // Partner holds no side singleton: no.
    NorthOnLead("AK2.65.65432.", "QJT.9872.AQ.AK6");
    s1 = kHearts;
    EXPECT_FALSE(PlanVoidSuitPartnerKing(s1));
    EXPECT_EQ(s1, kHearts);
}
