// The declaring side's small lead routines and plan recorders: South
// declares three notrump and is on lead, North the dummy; spades decide
// each row, the other suits are small cards that qualify for nothing
// unless the row gives them.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Deal(const char* south, const char* north, const char* played = "")
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer("3t", south, north, played);
    CurSuit = ChosenSuit = kSpades;
}

void NoExtra() {}
void SpadesMarkedLong() { LongSuitMarksNS.Any = true; LongSuitMarksNS.Suits[kSpades].Marked = true; }
void NineSpadesTogether() { CombinedLens[kSpades] = 9; }
void SpadesArePlanned() { LeadPlan.DeclSuit = kSpades; }

} // namespace

TEST(DeclarerPlanRecorders, FindersByHonourPattern)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        void (*Extra)();
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"the planned suit with only the ace out and three nines up", "KJ87.432.432.32", "T765.765.765.54", "",
         SpadesArePlanned, FindPlanSuitOneTopOut, true},
        {"the planned suit, the ace and king both held", "AK87.432.432.32", "T765.765.765.54", "", SpadesArePlanned,
         FindPlanSuitOneTopOut, false},
        {"no lead plan", "KJ87.432.432.32", "T765.765.765.54", "", NoExtra, FindPlanSuitOneTopOut, false},
        {"eight cards missing the ace and king, four nines up", "QJ32.432.432.32", "T954.765.765.54", "", NoExtra,
         FindLongSuitAKOut, true},
        {"only three nines up", "QJ32.432.432.32", "T854.765.765.54", "", NoExtra, FindLongSuitAKOut, false},
        {"the Q-10 doubleton over partner's K-9-8, A-J gone", "QT.432.432.32", "K98.765.765.54", "AJ65...",
         NineSpadesTogether, FindDoubletonOverPartnerLength, true},
        {"the second card played below the ten", "QT.432.432.32", "K98.765.765.54", "A765...", NineSpadesTogether,
         FindDoubletonOverPartnerLength, false},
        {"J-10 doubleton over partner's A-K five", "JT.432.432.32", "AK543.765.765.5", "", NoExtra,
         FindPartnerKingFiveSuit, true},
        {"the queen on top", "QT.432.432.32", "AK543.765.765.5", "", NoExtra, FindPartnerKingFiveSuit, false},
        {"partner's queen third", "JT.432.432.32", "AKQ43.765.765.5", "", NoExtra, FindPartnerKingFiveSuit, false},
        {"A-K doubleton over partner's long queen, one entry", "AK.432.432.432", "Q5432.765.765.A", "", SpadesMarkedLong,
         AKDoubletonOverPartnerQueen, true},
        {"partner with a second entry", "AK.432.432.432", "Q5432.A65.765.A", "", SpadesMarkedLong,
         AKDoubletonOverPartnerQueen, false},
        {"the suit not marked long", "AK.432.432.432", "Q5432.765.765.A", "", NoExtra, AKDoubletonOverPartnerQueen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        c.Extra();
        ChosenSuit = 0;
        const bool got = c.Finder();
        EXPECT_EQ(got, c.Want);
        EXPECT_EQ(CurSuit, kSpades);
        if (got && c.Finder != AKDoubletonOverPartnerQueen) {
            EXPECT_EQ(ChosenSuit, kSpades);
        }
    }
}

// What the recorders leave for the later tricks.
TEST(DeclarerPlanRecorders, PlansRecorded)
{
    Deal("QJ32.432.432.32", "T954.765.765.54");
    ASSERT_TRUE(FindLongSuitAKOut());
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);

    Deal("JT.432.432.32", "AK543.765.765.5");
    ASSERT_TRUE(FindPartnerKingFiveSuit());
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(PlanSuits[0], kSpades);

    Deal("QT.432.432.32", "K98.765.765.54", "AJ65...");
    NineSpadesTogether();
    ASSERT_TRUE(FindDoubletonOverPartnerLength());
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);

    // The plan suit is recorded; ChosenSuit stays on partner's entry.
    Deal("AK.432.432.432", "Q5432.765.765.A");
    SpadesMarkedLong();
    ASSERT_TRUE(AKDoubletonOverPartnerQueen());
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(DeclarerSmallLeads, CardsChosen)
{
    enum Routine { ToPartner, TowardPartner, KJTen };
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        Routine Run;
        const char* Want;
    } cases[] = {
        {"partner's low cards: the top card", "K32.432.432.432", "54.765.765.765", ToPartner, "SK"},
        {"partner's ten: low toward it", "K32.432.432.432", "T4.765.765.765", ToPartner, "S2"},
        {"a long J-10 opposite partner's bare queen, rich in aces and kings: the top",
         "JT9875.AK2.A2.K2", "Q.765.765.76543", ToPartner, "SJ"},
        {"the same with one ace: low toward the queen", "JT9875.AK2.32.32", "Q.765.765.76543", ToPartner, "S5"},
        {"toward partner's ten: low", "K32.432.432.432", "T5.765.765.765", TowardPartner, "S2"},
        {"partner low, the second card the queen: the top", "KQ2.432.432.432", "85.765.765.765", TowardPartner, "SK"},
        {"partner void, no trumps in notrump: the top over the queen", "KQ2.432.432.432", ".765.765.765", TowardPartner,
         "SK"},
        {"partner low, the second card low: nothing", "K32.432.432.432", "85.765.765.765", TowardPartner, "none"},
        {"K-10-x opposite J-9 five, ace and queen out: the king", "KT2.432.432.32", "J9543.765.765.5", KJTen, "SK"},
        {"J-8-x opposite K-10-9 five: the jack", "J82.432.432.32", "KT943.765.765.5", KJTen, "SJ"},
        {"small opposite K-J-10-9 five: low", "832.432.432.32", "KJT94.765.765.5", KJTen, "S2"},
        {"the queen with the side: no lead", "KT2.432.432.32", "Q9543.765.765.5", KJTen, "none"},
        {"the ten out: no lead", "K82.432.432.32", "J9543.765.765.5", KJTen, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North);
        bool done = false;
        switch (c.Run) {
        case ToPartner: LeadChosenSuitToPartner(done); break;
        case TowardPartner: done = ChooseCdTowardPartner(); break;
        case KJTen: done = KingJackTenSuitLead(); break;
        }
        EXPECT_EQ(ChosenLeadOf(3, done), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
    // The long J-10 lead records the plan.
    Deal("JT9875.AK2.A2.K2", "Q.765.765.76543");
    bool done = false;
    LeadChosenSuitToPartner(done);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
}

// The dummy, down to two suits, leads: partner (declarer) holds the
// last cards of hearts, two top winners there over the dummy's void.
TEST(DeclarerSmallLeads, SuitForPartnerToEstablish)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"spades and clubs left, partner's K-Q-J-10 of spades", "32..432.", "KQJT.AK..", ".QJT98765432..", true},
        {"partner's spades short of the ten", "32..432.", "KQJ9.AK..", ".QJT98765432..", false},
        {"three suits left", "32.2.432.", "KQJT.AK..", ".QJT9876543..", false},
        {"a heart still out: no entry over the void", "32..432.", "KQJT.AK..", ".QJT9876543..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        SeatToPlay(1);
        CurSuit = kSpades;
        ChosenSuit = 0;
        const bool got = FindSuitForPartnerToEstablish();
        EXPECT_EQ(got, c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kSpades);
        }
        EXPECT_EQ(CurSeat, 1);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

// South at trick 9 of three notrump, the defenders with four tricks (one
// more beats the contract) unless the row gives them none.
TEST(DeclarerPlanRecorders, TenaceAtRiskInChosenSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool OneMoreBeats;
        bool Want;
    } cases[] = {
        {"A-Q over partner's low cards, the king out", "AQ2.432.32.32", "53.765.76.54", "", true, true},
        {"the same with the contract safe", "AQ2.432.32.32", "53.765.76.54", "", false, false},
        {"the king gone", "AQ2.432.32.32", "53.765.76.54", "K...", true, false},
        {"partner's ace over K-J-x, the queen out", "KJ2.432.32.32", "A3.765.76.54", "", true, true},
        {"partner's ace as long as K-J-x", "KJ2.432.32.32", "A43.765.76.5", "", true, false},
        {"K-10-x: the top two not a card apart", "KT2.432.32.32", "A3.765.76.54", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        CardsPlayedBy(3) = 8;
        PlayCounts.TricksNS = c.OneMoreBeats ? 4 : 8;
        CurSuit = kHearts;
        EXPECT_EQ(TenaceAtRiskInChosenSuit(), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}

// In a suit contract partner's ruff counts like a high card: low toward
// the void while partner keeps a trump.
TEST(DeclarerSmallLeads, TowardPartnersRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"partner void in hearts with trumps: low", "5432..765.765", "H2"},
        {"partner void in hearts without trumps: nothing", "..76543.765432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearPlayRuleMemory();
        SouthLeadsAsDeclarer("4s", "A2.K32.432.432", c.North);
        CurSuit = ChosenSuit = kHearts;
        const bool done = ChooseCdTowardPartner();
        EXPECT_EQ(ChosenLeadOf(3, done), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
