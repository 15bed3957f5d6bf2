#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares four hearts and is on lead, North the dummy; the plan
// records start clear.
void Deal(const char* south, const char* north, const char* played = "")
{
    SouthLeadsAsDeclarer("4h", south, north, played);
    LeadPlan = TLeadPlanRec{};
    SecondCdLdF = false;
}

} // namespace

TEST(PartnerHonourLeads, TouchingPartnersTopSequence)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"the queen under partner's K-J", "Q2.A2.32.32", "KJ.54.54.54", true},
        {"the queen under partner's A-K-J", "Q2.A2.32.32", "AKJ.54.54.54", true},
        {"the ten under partner's A-K-J", "T2.A2.32.32", "AKJ.54.54.54", false},
        {"the jack under partner's A-K-Q", "J2.A2.32.32", "AKQ.54.54.54", true},
        {"the deuce with partner void", "2.A2.32.32", ".54.54.54", true},
        {"the three with partner void", "3.A2.32.32", ".54.54.54", false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        CurSuit = kSpades;
        EXPECT_EQ(TopTouchesPartnerSequence(), c.Want) << c.Name;
    }
}

TEST(PartnerHonourLeads, PartnersVoidsAndTheSidesTrumpHonours)
{
    struct VoidCase {
        const char* North;
        i32 Want;
    } voids[] = {{".54.54.54", kSpades}, {"5.54..54", kClubs}, {"5..54.54", kHearts}, {"5.5.5.5", 0}};
    for (const VoidCase& c : voids) {
        Deal("2.A2.32.32", c.North);
        EXPECT_EQ(FirstSuitPartnerVoidHeld(), c.Want) << c.North;
    }

    struct TrumpCase {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } trumps[] = {
        {"eight with four jacks or better", "2.AKJ2.32.32", "5.Q543.54.54", true},
        {"eight with three", "2.AK32.32.32", "5.Q543.54.54", false},
        {"nine with the four", "2.AKJ32.32.32", "5.Q543.54.54", true},
        {"ten with three queens or better", "2.AK432.32.32", "5.Q5432.54.54", true},
        {"eleven with two kings or better", "2.A5432.32.32", "5.K76543.54.54", true},
        {"twelve with the ace", "2.AQJT98.32.3", "5.765432.5.5", true},
        {"seven, however strong", "2.AKQJ.32.32", "5.T98.54.54", false},
    };
    for (const TrumpCase& c : trumps) {
        Deal(c.South, c.North);
        EXPECT_EQ(SideTrumpHonoursEnough(), c.Want) << c.Name;
    }
}

TEST(PartnerHonourLeads, PartnersAceQueenOverTheTen)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool TrumpsIn;
        i32 Want;
    } cases[] = {
        {"six together", "T5.AK2.32.32", "AQ32.54.54.54", true, 0},
        {"seven, trumps still out", "T5.AK2.32.32", "AQ432.54.54.54", false, 0},
        {"seven, trumps all in", "T5.AK2.32.32", "AQ432.54.54.54", true, kSpades},
        {"the trump suit, trumps out", "5.T5.32.32", "5.AQ432.54.54", false, kHearts},
        {"the ten bare", "T.AK2.32.32", "AQ5432.54.54.54", true, 0},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        if (c.TrumpsIn) TrumpsPlayedEW = 13 - HeldCount(kSouth, kHearts) - HeldCount(kNorth, kHearts);
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(FindPartnerAQOverTenSuit() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
}

TEST(PartnerHonourLeads, CashingTheAceInPartnersVoidRecordsTheCallersSuit)
{
    Deal("A2.K2.32.32", ".5432.54.54");
    CurSuit = kClubs;
    bool done = false;
    CashAcePartnerVoid(done);
    EXPECT_EQ(ChosenLeadOf(kSouth, done), "SA");
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(CurSuit, kClubs);

    Deal("K2.A2.32.32", ".5432.54.54");
    CurSuit = kClubs;
    done = false;
    CashAcePartnerVoid(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
}

TEST(PartnerHonourLeads, HonourLeadCardTowardPartner)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool MarkLong;
        const char* Want;  // the card, "none" when refused
        bool SecondNext;   // the plan leads the second card next
    } cases[] = {
        {"the king to partner's queen", "K32.A2.32.32", "Q54.54.54.54", "", false, "SK", false},
        {"the king, the ace gone", "K32.A2.32.32", "Q54.54.54.54", "A", false, "none", false},
        {"low to partner's ace", "832.A2.32.32", "A65.54.54.54", "", false, "S2", false},
        {"the queen to partner's jack", "KQ3.A2.32.32", "J54.54.54.54", "", false, "SQ", true},
        {"the jack to partner's queen", "AJ3.A2.32.32", "Q54.54.54.54", "", false, "SJ", true},
        {"the jack to partner's king", "AJ3.A2.32.32", "K54.54.54.54", "", false, "SJ", true},
        {"partner's bare king", "AJ3.A2.32.32", "K.54.54.54", "", false, "none", false},
        {"K-Q doubleton opposite J-x-x", "KQ.A2.32.32", "J54.54.54.54", "", false, "SQ", true},
        {"the same in a long-marked suit", "KQ.A2.32.32", "J54.54.54.54", "", true, "none", false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North, c.Played);
        if (c.MarkLong) LongSuitMarksNS.Suits[kSpades].Marked = LongSuitMarksNS.Any = true;
        CurSuit = ChosenSuit = kSpades;
        ChosenCardIdx = 0;
        const bool chose = ChooseHonourLeadToPartner();
        EXPECT_EQ(ChosenLeadOf(kSouth, chose), c.Want) << c.Name;
        EXPECT_EQ(SecondCdLdF, c.SecondNext) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, c.SecondNext || std::string(c.Want) == "SK" ? kSpades : 0) << c.Name;
    }
}

TEST(PartnerHonourLeads, SuitForAnHonourLeadToPartner)
{
    Deal("32.K2.KQ3.32", "54.54.J54.54");
    CurSuit = kDiamonds;
    EXPECT_TRUE(FindHonourLeadToPartner());
    EXPECT_EQ(ChosenLeadOf(kSouth, true), "CQ");
    EXPECT_EQ(CurSuit, kDiamonds);

    // Void where partner holds the ace: the honour lead goes to the first
    // suit that takes one, here low to partner's ace of spades.
    Deal("32.K2..32", "A54.54.A5.54");
    EXPECT_TRUE(HonourLeadPartnerAceVoid());
    EXPECT_EQ(ChosenLeadOf(kSouth, true), "S2");
    Deal("32.K2.2.32", "A54.54.A5.54");
    EXPECT_FALSE(HonourLeadPartnerAceVoid());
}

TEST(PartnerHonourLeads, TopWinnersAndTrumpCover)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Count;
        bool Touching;
    } cases[] = {
        {"A-K-Q opposite the jack", "AKQ.A2.32.32", "J.54.54.54", "", 5, true},
        {"A-K-Q opposite a low card", "AKQ.A2.32.32", "5.54.54.54", "", 3, false},
        {"the king, the queen gone, partner's jack", "K2.A2.32.32", "J.54.54.54", "AQ", 2, true},
        {"K-Q with the ace out", "KQ.A2.32.32", "J.54.54.54", "", 0, false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North, c.Played);
        CurSuit = kSpades;
        bool touching = false;
        EXPECT_EQ(CountTopWinners(touching), c.Count) << c.Name;
        EXPECT_EQ(touching, c.Touching) << c.Name;
    }

    Deal("2.AKQ32.32.32", "5.J54.54.54");
    CurSuit = kClubs;
    EXPECT_TRUE(TrumpWinnersCoverOpps());  // five winners, touching, for five trumps out
    EXPECT_EQ(CurSuit, kClubs);
    Deal("2.AKQJ2.32.32", "5.5432.54.54");
    EXPECT_FALSE(TrumpWinnersCoverOpps());  // four for four, but nothing touches partner
}

TEST(PartnerHonourLeads, SingletonToRuffOnceTrumpsAreSafe)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"a low singleton, trumps covered", "2.AKQ32.5432.32", ".J54.5432.5432", kSpades},
        {"the singleton is the ace", "A.AKQ32.5432.32", ".J54.5432.5432", 0},
        {"trumps not covered", "2.AKQ32.5432.32", ".654.5432.5432", 0},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        CurSuit = kDiamonds;
        ChosenSuit = 0;
        EXPECT_EQ(SingletonRuffLeadReady() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
}
