// The declaring side's plan-recording suit choosers: South declares three
// notrump and is on lead, North the dummy. In the shared table spades decide
// each row and the other suits are small cards that qualify for nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/ace_jack_suit_plan.h"
#include "play/notrump/find_king_second_five_card_suit.h"
#include "play/notrump/find_unblock_suit_no_entry.h"
#include "play/notrump/finesse_plan_recorders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SpadesDeal(const char* south, const char* north, const char* played = "")
{
    const std::string s = std::string(south) + ".32.432.32";
    const std::string n = std::string(north) + ".765.765.54";
    SouthLeadsAsDeclarer("3t", s.c_str(), n.c_str(), played, 2);
}

void ClearPlan()
{
    PlanSuits[0] = 0;
    PlanActiveF = false;
    PlanLeadF = false;
    LdToPartnerF = false;
    FinesseSuit = 0;
    LeadPlan = TLeadPlanRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    ChosenCardIdx = 0;
    ChosenSuit = kDiamonds;
    CurSuit = kClubs;
}

} // namespace

TEST(NTFinessePlanRecorders, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"dealt A-T four opposite the jack four, K and Q out", "AT32", "J654", "", DealtAceTenSuitKingQueenOut, true},
        {"partner's top below the ten", "AT32", "9654", "", DealtAceTenSuitKingQueenOut, false},
        {"partner shorter", "AT32", "J65", "", DealtAceTenSuitKingQueenOut, false},
        {"the second card the nine", "A932", "J654", "", DealtAceTenSuitKingQueenOut, false},
        {"A-9 four opposite T-9-x, seven together", "A932", "T94", "", FreshAceSuitSevenFitPlan, true},
        {"partner's second below the nine", "A932", "T54", "", FreshAceSuitSevenFitPlan, false},
        {"a card gone", "A932", "T94", "5...", FreshAceSuitSevenFitPlan, false},
        {"six together", "AJ2", "T93", "", FreshAceSuitSevenFitPlan, false},
        {"T-9 four opposite J-x-x, A and K out", "T932", "J54", "", TenHighFourCardSuitAceKingOut, true},
        {"four of the nine or higher", "T932", "QJ5", "", TenHighFourCardSuitAceKingOut, false},
        {"two cards gone", "T932", "J54", "87...", TenHighFourCardSuitAceKingOut, false},
        {"the king with partner", "T932", "K54", "", TenHighFourCardSuitAceKingOut, false},
        {"a doubleton opposite K-J five", "32", "KJ654", "", PartnerKingJackFinesseSuit, true},
        {"dealt three", "432", "KJ54", "", PartnerKingJackFinesseSuit, false},
        {"partner's second not the jack", "32", "KT654", "", PartnerKingJackFinesseSuit, false},
        {"dealt ace three opposite the queen four", "A32", "Q654", "", AceQueenSevenFitPlan, true},
        {"dealt queen four opposite the ace three", "Q432", "A65", "", AceQueenSevenFitPlan, true},
        {"partner's second the eight", "A32", "Q854", "", AceQueenSevenFitPlan, false},
        {"eight together", "A32", "Q6543", "", AceQueenSevenFitPlan, false},
        {"nine doubleton under A-K-J-8", "93", "AKJ8", "", PartnerAceKingJackFinesse, true},
        {"partner's fourth the seven", "93", "AKJ7", "", PartnerAceKingJackFinesse, false},
        {"own top below the eight", "73", "AKJ8", "", PartnerAceKingJackFinesse, false},
        {"partner five cards", "93", "AKJ82", "", PartnerAceKingJackFinesse, false},
        {"partner's A-T-9-x over the jack, K and Q out", "J32", "AT95", "", PartnerAceSuitKingQueenOutPlan, true},
        {"own top below the nine", "832", "AT95", "", PartnerAceSuitKingQueenOutPlan, false},
        {"partner no longer", "J432", "AT9", "", PartnerAceSuitKingQueenOutPlan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North, c.Played);
        ClearPlan();
        EXPECT_EQ(c.Finder(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTFinessePlanRecorders, WhatEachFinderRecords)
{
    SpadesDeal("AT32", "J654");
    ClearPlan();
    ASSERT_TRUE(DealtAceTenSuitKingQueenOut());
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(LeadPlan.DeclMark);

    SpadesDeal("A932", "T94");
    ClearPlan();
    ASSERT_TRUE(FreshAceSuitSevenFitPlan());
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(LeadPlan.DeclMark);

    SpadesDeal("32", "KJ654");
    ClearPlan();
    ASSERT_TRUE(PartnerKingJackFinesseSuit());
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_TRUE(LdToPartnerF);

    // The plan runs from the hand with the queen: partner's in the first
    // form, CurSeat's in the second.
    SpadesDeal("A32", "Q654");
    ClearPlan();
    ASSERT_TRUE(AceQueenSevenFitPlan());
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_TRUE(LeadPlan.DeclMark);
    SpadesDeal("Q432", "A65");
    ClearPlan();
    ASSERT_TRUE(AceQueenSevenFitPlan());
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
}

TEST(NTFinessePlanRecorders, PlanOnlyFindersLeaveChosenSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"dealt A-K-Q-9 six", "AKQ932", "54", PlanSolidSixCardSuit, true},
        {"the fourth card the eight", "AKQ832", "54", PlanSolidSixCardSuit, false},
        {"A-x opposite J-x-x, five together", "A3", "J54", AceJackSuitPlan, true},
        {"seven together", "A3", "J5432", AceJackSuitPlan, false},
        {"the queen with partner", "A3", "QJ4", AceJackSuitPlan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North);
        ClearPlan();
        EXPECT_EQ(c.Finder(), c.Want);
        EXPECT_EQ(ChosenSuit, kDiamonds);
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0);
        EXPECT_EQ(PlanActiveF, c.Want);
    }
}

TEST(NTFinessePlanRecorders, AceSuitJackOutAfterSevenGone)
{
    struct Case {
        const char* Name;
        const char* Played;
        i32 Combined;
        bool Want;
    } cases[] = {
        {"K-Q and five more gone, the jack out", "KQ87654...", 11, true},
        {"six gone", "KQ8765...", 11, false},
        {"the queen not second highest", "KT87654...", 11, false},
        {"seven together", "KQ87654...", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal("A3", "T9", c.Played);
        CombinedLens[kSpades] = c.Combined;
        ClearPlan();
        EXPECT_EQ(PlanAceQueenPlayedFinesse(), c.Want);
        EXPECT_EQ(FinesseSuit, c.Want ? kSpades : 0);
        EXPECT_EQ(ChosenSuit, kDiamonds);
    }
    // Spades as trumps with the jack and the two still out: passed over.
    SouthLeadsAsDeclarer("4s", "A3.32.432.32", "T9.765.765.54", "KQ87654...", 2);
    CombinedLens[kSpades] = 11;
    ClearPlan();
    EXPECT_FALSE(PlanAceQueenPlayedFinesse());
}

TEST(NTFinessePlanRecorders, PartnerKingSuitReadsTheRhoSignal)
{
    struct Case {
        const char* Name;
        i32 RhoCard;
        bool Reverse;
        bool Want;
    } cases[] = {
        {"a six, standard signals", kSix, false, true},
        {"a seven, standard signals", kSeven, false, false},
        {"a seven, reverse signals", kSeven, true, true},
        {"a six, reverse signals", kSix, true, false},
        {"no card from that seat", 0, false, false},
    };
    const std::uint8_t kept = ConvCards.RevSignF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal("JT", "K654", c.RhoCard ? "8..." : "");
        FirstPlays = {};
        if (c.RhoCard) FirstPlays[kEast][kSpades][1] = TCardRec{c.RhoCard, kSpades};
        ConvCards.RevSignF = c.Reverse ? 1 : 0;
        ClearPlan();
        EXPECT_EQ(PartnerKingSuitAfterRhoSignal(), c.Want);
        EXPECT_EQ(PlanLeadF, c.Want);
    }
    ConvCards.RevSignF = kept;
    FirstPlays = {};
}

TEST(NTFinessePlanRecorders, FifthCardOnlyWhenItIsTheSeven)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"the jack with partner", "KT9872", "AQJ", false},
        {"K-T-9-8-7-2 opposite A-Q-3, ten and nine ours", "KT9872", "AQ3", true},
        {"the fifth card the six", "KT9862", "AQ3", false},
        {"partner's second below the queen", "KT9872", "AJ3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The heart ace is CurSeat's way back outside the suit.
        const std::string s = std::string(c.South) + ".A32.43.32";
        SouthLeadsAsDeclarer("3t", s.c_str(), (std::string(c.North) + ".765.765.54").c_str());
        ClearPlan();
        EXPECT_EQ(LeadFifthFromSixCardSuit(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kSpades);
            EXPECT_EQ(ChosenCardIdx, 5);
            EXPECT_EQ(Hands[kSouth][kSpades][ChosenCardIdx].Rank, kSeven);
            EXPECT_TRUE(PlanLeadF);
            EXPECT_EQ(PlanSuits[0], kSpades);
        }
    }
}

TEST(NTFinessePlanRecorders, TwoHonourFinesseKeepsTheCalledSuit)
{
    // Hearts: partner's K-J-9-8 over CurSeat's Q-7, the ace out; clubs are
    // the suit at the call and partner has no entry outside them.
    SouthLeadsAsDeclarer("3t", "432.Q7.A432.432", "765.KJ98.K65.65");
    ClearPlan();
    CurSuit = kClubs;
    EXPECT_TRUE(FindUnblockSuitNoEntry());
    EXPECT_EQ(ChosenSuit, kClubs);
    EXPECT_EQ(CurSuit, kClubs);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(FinesseSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(PlanLeadF && PlanActiveF && LeadPlan.DeclMark);

    // Partner's diamond ace is an entry outside clubs: nothing planned.
    SouthLeadsAsDeclarer("3t", "432.Q7.A432.432", "765.KJ98.K65.A5");
    ClearPlan();
    CurSuit = kClubs;
    EXPECT_FALSE(FindUnblockSuitNoEntry());
    EXPECT_EQ(PlanSuits[0], 0);
}

TEST(NTFinessePlanRecorders, TwoHonourFiveCardSuitLeavesTheLastSuit)
{
    // Spades and hearts both qualify (the club ace is CurSeat's master
    // elsewhere); the later suit is the one left.
    SouthLeadsAsDeclarer("3t", "Q92.Q92.A32.5432", "AK953.AK953.54.6");
    ClearPlan();
    EXPECT_TRUE(TwoHonourFiveCardSuitPlan());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    // With no master elsewhere neither suit qualifies.
    SouthLeadsAsDeclarer("3t", "Q92.Q92.K32.5432", "AK953.AK953.54.6");
    ClearPlan();
    EXPECT_FALSE(TwoHonourFiveCardSuitPlan());
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(NTFinessePlanRecorders, AceKingFiveCardSuitNeedsAnEntry)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool OfPartner;
        bool Want;
        i32 WantChosen;
    } cases[] = {
        {"CurSeat's A-K five with the heart ace outside", "AK876.A2.432.32", "JT9.654.765.654", false, true, kSpades},
        {"no entry outside: ChosenSuit stays on the candidate", "AK876.32.432.32", "JT9.654.765.654", false, false, kSpades},
        {"partner's A-K five, partner's heart ace outside", "JT9.654.765.654", "AK876.A2.432.32", true, true, kSpades},
        {"the fifth card below the six", "AK543.A2.432.32", "JT9.876.765.654", false, false, kDiamonds},
        {"partner's top the queen", "AK876.A2.432.32", "QT9.654.765.654", false, false, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        ClearPlan();
        EXPECT_EQ(FindKingSecondFiveCardSuit(c.OfPartner), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTFinessePlanRecorders, StrandedDummySuitLeadsTheSecondCard)
{
    // The dummy's long diamonds: South void, every other diamond gone, the
    // dummy with no master elsewhere. Spades: South's Q-9-x beside the
    // dummy's J-T-x, the ace and king out.
    SouthLeadsAsDeclarer("3t", "Q92.432.5432.", "JT3.765.76.9876", "..AK.AKQJT5432", 2);
    ClearPlan();
    EXPECT_TRUE(StrandedDummySuitSecondCard());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(ChosenCardIdx, 2);
    EXPECT_EQ(ChosenLeadOf(kSouth, true), "S9");
    EXPECT_TRUE(PlanLeadF);
    // A diamond still out: the dummy's suit is not cut off.
    SouthLeadsAsDeclarer("3t", "Q92.432.5432.", "JT3.765.76.9876", "..AK.AKQJT543", 2);
    ClearPlan();
    EXPECT_FALSE(StrandedDummySuitSecondCard());
}

TEST(NTFinessePlanRecorders, AceHonourSuitPutsThePlanBackWhenItFails)
{
    // Partner's club ace is the master suit; South's spade A-K over
    // partner's jack.
    SouthLeadsAsDeclarer("3t", "AK3.432.432.432", "J54.765.A65.765");
    ClearPlan();
    LeadPlan.DeclSeat = kWest;
    LeadPlan.DeclSuit = kHearts;
    EXPECT_TRUE(AceHonourSuitOverPartnerJack());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    // Partner's spade top the ten: the lead plan comes back as it was.
    SouthLeadsAsDeclarer("3t", "AK3.432.432.432", "T54.765.A65.765");
    ClearPlan();
    LeadPlan.DeclSeat = kWest;
    LeadPlan.DeclSuit = kHearts;
    EXPECT_FALSE(AceHonourSuitOverPartnerJack());
    EXPECT_EQ(LeadPlan.DeclSeat, kWest);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
}

TEST(NTFinessePlanRecorders, CurSuitTestsForFinesseAndUnblock)
{
    // Partner's A-Q with the king out over CurSeat's small spades; East has
    // shown out of spades.
    SpadesDeal("32", "AQ4");
    ClearPlan();
    ShowedOutOf(kEast, kSpades) = true;
    EXPECT_TRUE(PartnerTenaceFinesseOnside(kSpades));
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kClubs);
    ShowedOutOf(kEast, kSpades) = false;
    FinesseSuit = 0;
    EXPECT_FALSE(PartnerTenaceFinesseOnside(kSpades)) << "East not shown out";
    EXPECT_EQ(FinesseSuit, 0);

    // Partner's A-K-Q-6-x under CurSeat's T-9-8-5 tops: the six lies
    // between CurSeat's ten and five.
    SpadesDeal("T985", "AKQ62");
    ClearPlan();
    CurSuit = kSpades;
    EXPECT_TRUE(PartnerAceKingQueenLongUnblock());
    EXPECT_EQ(SeatSuitMemo.Seat, kSouth);
    EXPECT_EQ(SeatSuitMemo.Suit, kSpades);
    SpadesDeal("T987", "AKQ62");
    ClearPlan();
    CurSuit = kSpades;
    EXPECT_FALSE(PartnerAceKingQueenLongUnblock()) << "partner's fourth below CurSeat's fourth";
}
