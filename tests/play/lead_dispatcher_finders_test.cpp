#include <gtest/gtest.h>

#include <tuple>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy and
// the opponents' hands are empty, so a card is out exactly when neither hand
// holds it and it has not been played. The plan state starts clear.
void Side(const char* south, const char* north, const char* played = "", i32 playedSeat = 0)
{
    SouthLeadsAsDeclarer("4s", south, north, played, playedSeat);
    ClearDefenceSuitSlots();
    PlanSuits = {};
    PlanActiveF = false;
    PlanHoldF = true;
    PlanLeadF = false;
    NoMasterSuit = 0;
}

} // namespace

// Each finder finds its suit, and the one condition a near case breaks
// stops it; CurSuit and CurSeat come back, and a failed search leaves
// ChosenSuit as it was.
TEST(LeadDispatcherFinders, EachFinderAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        i32 PlayedSeat;
        i32 Want;  // ChosenSuit found, 0 for none
    } cases[] = {
        {"A-K-Q-J-10: partner K-Q-J-10 beside the ace, trumps too", FindSolidSevenFitSuit, "A32.32.32.2", "KQJT.54.54.3", "", 0, 1},
        {"partner's fourth card the nine", FindSolidSevenFitSuit, "AT2.32.32.2", "KQJ9.54.54.3", "", 0, 0},
        {"partner A-K-Q-J-10 over two", FindSolidSevenFitSuit, "32.32.32.2", "AKQJT.54.54.3", "", 0, 1},
        {"only six together", FindSolidSevenFitSuit, "A2.32.32.2", "KQJT.54.54.3", "", 0, 0},

        {"A-K-10 opposite J-x-x-x", FindAKNoQTenHighSevenFit, "32.AKT.32.2", "54.J543.54.3", "", 0, 2},
        {"the leader's third card the nine", FindAKNoQTenHighSevenFit, "32.AK9.32.2", "54.J543.54.3", "", 0, 0},
        {"the queen dealt too", FindAKNoQTenHighSevenFit, "32.AKQ.32.2", "54.J543.54.3", "", 0, 0},
        {"trumps skipped", FindAKNoQTenHighSevenFit, "AKT.32.32.2", "J543.54.54.3", "", 0, 0},

        {"K-Q-J-x opposite three: the ace out", FindSuitToKnockOutAce, "32.KQJ2.32.2", "54.543.54.3", "", 0, 2},
        {"K-Q-10-9 opposite two: the jack out, ten and nine in", FindSuitToKnockOutAce, "32.KQT9.32.2", "54.43.54.3", "", 0, 2},
        {"K-Q-10-x: jack and nine out", FindSuitToKnockOutAce, "32.KQT2.32.2", "54.43.54.3", "", 0, 0},
        {"five together", FindSuitToKnockOutAce, "32.KQJ.32.2", "54.32.54.3", "", 0, 0},
        {"the leader void", FindSuitToKnockOutAce, "32..32.2", "54.KQJ432.54.3", "", 0, 0},

        {"J-10 under partner's K-x-x", FindJTDoubletonUnderPartnerKing, "32.JT.32.2", "54.K32.54.3", "", 0, 2},
        {"J-9 under the king", FindJTDoubletonUnderPartnerKing, "32.J9.32.2", "54.K32.54.3", "", 0, 0},
        {"partner's king second", FindJTDoubletonUnderPartnerKing, "32.JT.32.2", "54.K3.54.3", "", 0, 0},
        {"in trumps", FindJTDoubletonUnderPartnerKing, "JT.32.32.2", "K32.54.54.3", "", 0, 1},

        {"Q-J-x-x opposite 10-9-x-x", FindSuitToKnockOutAK, "32.QJ32.32.2", "54.T954.54.3", "", 0, 2},
        {"the nine out", FindSuitToKnockOutAK, "32.QJ32.32.2", "54.T854.54.3", "", 0, 0},
        {"the leader dealt three", FindSuitToKnockOutAK, "32.QJ3.32.2", "54.T9542.54.3", "", 0, 0},

        {"partner's Q-J-x-x over a low doubleton", FindPartnerSeqOverDoubleton, "32.54.32.2", "54.QJ32.54.3", "", 0, 2},
        {"partner's J-10-x-x", FindPartnerSeqOverDoubleton, "32.54.32.2", "54.JT32.54.3", "", 0, 2},
        {"partner's Q-10-x-x", FindPartnerSeqOverDoubleton, "32.54.32.2", "54.QT32.54.3", "", 0, 0},
        {"the leader's queen doubleton", FindPartnerSeqOverDoubleton, "32.Q4.32.2", "54.JT32.54.3", "", 0, 0},
        {"partner's Q-J third", FindPartnerSeqOverDoubleton, "32.54.32.2", "54.QJ3.54.3", "", 0, 0},

        {"A-K-x opposite 10-9-x-x: the jack out", FindAKNoQJackOutSevenFit, "32.AK2.32.2", "54.T943.54.3", "", 0, 2},
        {"the nine out too", FindAKNoQJackOutSevenFit, "32.AK2.32.2", "54.T843.54.3", "", 0, 0},
        {"the jack held", FindAKNoQJackOutSevenFit, "32.AKJ.32.2", "54.T943.54.3", "", 0, 0},

        {"K-Q opposite x: the queen out", FindKQSplitSevenFit, "32.K2.32.2", "54.QT543.54.3", "", 0, 2},
        {"partner's second card the nine", FindKQSplitSevenFit, "32.K2.32.2", "54.Q9543.54.3", "", 0, 0},
        {"the leader's second card the ten", FindKQSplitSevenFit, "32.KT.32.2", "54.QJ543.54.3", "", 0, 0},
        {"the ace held", FindKQSplitSevenFit, "32.A2.32.2", "54.QT543.54.3", "", 0, 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played, c.PlayedSeat);
        ChosenSuit = 0;
        CurSuit = 4;
        const bool found = c.Find();
        EXPECT_EQ(found ? ChosenSuit : 0, c.Want) << c.Name;
        if (!found) {
            EXPECT_EQ(ChosenSuit, 0) << c.Name;
        }
        EXPECT_EQ(CurSuit, 4) << c.Name;
        EXPECT_EQ(CurSeat, 3) << c.Name;
    }
}

// The A-K seven-card fit hands back the suit and writes nothing; the
// leader's three cards are read from the held counters, which hold the
// declarer's lengths when the dummy leads.
TEST(LeadDispatcherFinders, AKNoQSevenFitReturnsTheSuitByTheHeldLengths)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool MarkLong;
        i32 Want;
    } cases[] = {
        {"A-J-x opposite K-x-x-x", "32.AJ2.32.2", "54.K543.54.3", "", false, 2},
        {"the jack out", "32.A82.32.2", "54.K543.54.3", "", false, 0},
        {"the queen dealt", "32.AQ2.32.2", "54.KJ43.54.3", "", false, 0},
        {"a card of it played", "32.AJ2.32.2", "54.K543.54.3", ".9..", false, 0},
        {"the side's marked long suit", "32.AJ2.32.2", "54.K543.54.3", "", true, 0},
        {"the leader with four", "32.AJ32.32.2", "54.K54.54.3", "", false, 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played, 2);
        if (c.MarkLong) LongSuitMarksNS.Suits[2].Marked = true;
        ChosenSuit = 3;
        CurSuit = 4;
        EXPECT_EQ(FindAKNoQSevenFitSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, 3) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }

    // North, the dummy, on lead with K-x-x against declarer's A-J-x-x: the
    // counters hold declarer's four, so the suit does not fit; the other way
    // round it does.
    for (const auto& [south, north, want] : {std::tuple{"32.AJ32.32.2", "54.K54.54.3", 0},
                                             std::tuple{"32.AJ2.32.2", "54.K543.54.3", 2}}) {
        Side(south, north);
        SeatToPlay(1);
        CountPartnerSuits();  // the dispatcher's count for the dummy on lead
        CurSeat = 1;
        EXPECT_EQ(FindAKNoQSevenFitSuit(), want) << north;
    }
}

// Partner's king in the suit the left-hand opponent led: the lead came from
// the left, the ace is out and the suit is an opponent's noted one.
TEST(LeadDispatcherFinders, PartnerKingAfterLeftHandOpponentsLead)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 LeadSeat;
        i32 NotedSuit;
        i32 Want;
    } cases[] = {
        {"West led it, the suit noted", "32.42.32.2", kWest, 2, 2},
        {"East led it", "32.42.32.2", kEast, 2, 0},
        {"no noted suit", "32.42.32.2", kWest, 0, 0},
        {"the ace with the leader", "32.A2.32.2", kWest, 2, 0},
        {"the leader void", "32..32.2", kWest, 2, 0},
    };
    for (const Case& c : cases) {
        Side(c.South, "54.K53.54.3", ".6..", c.LeadSeat);
        DefSuitSlotOf(kEast) = c.NotedSuit;
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(FindPartnerKingAfterLhoLead() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

// Partner ruffs: the suit the opponents hold one card of and the leader is
// void in points to the side suit partner is void in; that suit is written
// also when its own count then fails.
TEST(LeadDispatcherFinders, RuffLeadForPartner)
{
    struct Case {
        const char* Name;
        const char* Played;
        bool Want;
        i32 Chosen;
    } cases[] = {
        {"nine hearts gone, partner three, one out", ".AKQJT9876..", true, 3},
        {"eight hearts gone: two out", ".AKQJT987..", false, 0},
        {"the ruffing suit nearly gone", ".AKQJT9876.AKQJT987.", false, 3},
    };
    for (const Case& c : cases) {
        Side("32..32.2", "54.432..543", c.Played, kEast);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(FindRuffLeadForPartner(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Chosen) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
    // The side keeps the master: partner's 5 over the opponents' 4.
    Side("32..32.2", "54.543..543", ".AKQJT9876..", kEast);
    ChosenSuit = 0;
    EXPECT_FALSE(FindRuffLeadForPartner());
}

// The ace to knock out in a short fit, beside a short fit that holds a top
// winner: that suit is noted and the found one becomes the active plan.
TEST(LeadDispatcherFinders, KnockOutAceShortFitRecordsThePlan)
{
    Side("32.KQ2.A32.2", "54.J3.54.3");
    ChosenSuit = 0;
    CurSuit = 4;
    ASSERT_TRUE(FindSuitToKnockOutAceShortFit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(NoMasterSuit, 3);
    EXPECT_EQ(PlanSuits[0], 2);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
    EXPECT_EQ(CurSuit, 4);

    struct Case {
        const char* Name;
        const char* South;
        const char* North;
    } misses[] = {
        {"no top winner in the other short fit", "32.KQ2.Q32.2", "54.J3.54.3"},
        {"six together", "32.KQ2.A32.2", "54.J43.54.3"},
        {"the jack out", "32.KQ2.A32.2", "54.T3.54.3"},
    };
    for (const Case& c : misses) {
        Side(c.South, c.North);
        ChosenSuit = 0;
        EXPECT_FALSE(FindSuitToKnockOutAceShortFit()) << c.Name;
        EXPECT_FALSE(PlanActiveF) << c.Name;
    }
}

// The J-10 doubleton leaves a lead plan pending.
TEST(LeadDispatcherFinders, JTDoubletonSetsALeadPlan)
{
    Side("32.JT.32.2", "54.K32.54.3");
    ASSERT_TRUE(FindJTDoubletonUnderPartnerKing());
    EXPECT_TRUE(PlanLeadF);
}
