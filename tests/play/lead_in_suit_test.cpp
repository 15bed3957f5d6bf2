// The card led once the suit is settled, and the leads in a suit both
// opponents are known to be void in.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/suit_leads/lead_in_suit.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/plan_finders.h"
#include "play/suit_leads/plan_suit_leads.h"
#include "play/suit_leads/trump_leads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "play/suit_leads/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South, the declarer, is on lead; North is the dummy. East and West hold
// the rest of the cards.
void SouthLeads(const char* call, const char* south, const char* north, const char* played = "")
{
    SetContract(call, kSouth);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kEast, "");
    PutHandInPlay(kWest, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    KnownVoidsN = KnownVoidsE = KnownVoidsS = KnownVoidsW = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    WinningCard = TCardRec{};
    LeadCard = TCardRec{};
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    ClearRuleMemory();
    SetTrick({});
    SeatToPlay(kSouth);
    // The lead dispatcher notes the seat on lead as its decision starts.
    SavedSeat = kSouth;
    SetCombinedLengths(kSouth);
    TrickPos = 1;
}

std::string Chosen(i32 seat)
{
    if (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return "none";
    const i32 r = Hands[seat][ChosenSuit][ChosenCardIdx].Rank;
    return r == 0 ? "none" : std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(LeadCdInSuitRules, NamedCases)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* South;
        const char* North;
        const char* Played;
        const char* Want;  // "none" when nothing is decided
    } cases[] = {
        {"AceFourthOppositeQueenJackLeadsLow", "3t", "2.A432.32.32", "3.QJ5.54.54", "", "H2"},
        {"QueenTowardPartnersAce", "3t", "2.Q4.32.32", "3.A65.54.54", "", "HQ"},
        {"JackUnderPartnersKingQueenThird", "3t", "2.J43.32.32", "3.KQ5.54.54", ".A..", "HJ"},
        {"QueenOverPartnersKingJackThird", "3t", "2.Q43.32.32", "3.KJ5.54.54", ".A..", "HQ"},
        {"LowUnderPartnersKingJackDoubleton", "3t", "2.Q43.32.32", "3.KJ.54.54", ".A..", "H3"},
        {"SlamWithNoRuleLeadsTheTopCard", "6t", "2.K43.32.32", "3.765.54.54", "", "HK"},
        {"VoidInTheSuitDecidesNothing", "3t", "2..32.32", "3.KJ.54.54", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads(c.Contract, c.South, c.North, c.Played);
        CurSuit = kHearts;
        ChosenSuit = ChosenCardIdx = 0;
        bool done = false;
        LeadCdInSuitRules(done);
        EXPECT_EQ(done ? Chosen(kSouth) : std::string("none"), c.Want);
    }
}

TEST(LeadCdInSuitRules, SharedSuitIsRecorded)
{
    SouthLeads("3t", "2.Q4.32.32", "3.A65.54.54");
    CurSuit = kHearts;
    bool done = false;
    LeadCdInSuitRules(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
}

TEST(VoidSuitLeadRules, NotrumpLeadsOnlyTheGivenSuitFromEastOrWest)
{
    SouthLeads("3t", "2.Q4.32.32", "3.A65.54.54");
    PutHandInPlay(kEast, "K5.T9.Q9.J9");
    SeatToPlay(kEast);
    SavedSeat = kEast;
    KnownVoidsN[kClubs] = KnownVoidsS[kHearts] = true;
    bool done = false;
    VoidSuitLeadRules(kClubs, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kClubs);
    // North on lead tries each suit an opponent is void in, in suit order.
    PutHandInPlay(kWest, "");
    KnownVoidsN = KnownVoidsS = {};
    KnownVoidsW[kHearts] = KnownVoidsE[kDiamonds] = true;
    SeatToPlay(kNorth);
    SavedSeat = kNorth;
    done = false;
    VoidSuitLeadRules(kDiamonds, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(VoidSuitLeadRules, SuitContractNeedsTheOpponentVoidInTrumps)
{
    // Clubs trumps: East void in hearts only is led to when East (the first
    // opponent) is void in clubs too.
    SouthLeads("4c", "2.Q4.32.32", "3.A65.54.54");
    KnownVoidsE[kHearts] = true;
    bool done = false;
    VoidSuitLeadRules(kHearts, done);
    EXPECT_FALSE(done);
    KnownVoidsE[kClubs] = true;
    VoidSuitLeadRules(kHearts, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kHearts);
}

// ---- Lead-suit finders of both sides ----

TEST(LeadSuitFinders, SideTopTricks)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Tricks;
    } cases[] = {
        {"AceKingInOneHand", "AK2.32.32.32", "54.54.54.54", 2},
        {"AceOppositeKing", "A2.32.32.32", "K4.54.54.54", 2},
        {"LoneAceOppositeSmall", "A2.32.32.32", "54.54.54.54", 1},
        {"AceKingInEachOfTwoSuits", "AK2.AK2.32.32", "54.54.54.54", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads("3t", c.South, c.North);
        EXPECT_EQ(SideTopTrickCount(), c.Tricks);
    }
}

TEST(LeadSuitFinders, LoneWinnerOfTheOpponentsRecordsTheHandToLead)
{
    // Hearts: twelve gone or with the side, the opponents' ace the last one;
    // partner's long hearts bring the side to its contract.
    SouthLeads("1t", "2.32.AK32.AK32", "3.KQJT9876.5.4", ".54..");
    ChosenSuit = kHearts;
    EXPECT_FALSE(FindSuitOppsLoneWinner(true)) << "the chosen suit is passed over";
    ASSERT_TRUE(FindSuitOppsLoneWinner(false));
    EXPECT_EQ(ChosenSuit, kHearts) << "left as it was";
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_TRUE(PlanActiveF);
}

TEST(LeadSuitFinders, UnderSixTogetherAnswersWithoutChoosing)
{
    SouthLeads("3t", "2.32.AK32.AK32", "3.54.QJ54.QJ54");
    ChosenSuit = kDiamonds;
    EXPECT_TRUE(FindSuitUnderSixCombined(false));
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_TRUE(FindSuitUnderSixCombined(true));
    EXPECT_EQ(ChosenSuit, kSpades);
}

TEST(LeadSuitFinders, TwoVoidsCountOnlyTheSideSuitsNotChosen)
{
    // Spades trumps; South void in spades, hearts and clubs.
    SouthLeads("4s", "...AKQJT98765", "3.54.QJ54.QJ54");
    ChosenSuit = kHearts;
    EXPECT_FALSE(TwoSideVoids()) << "trumps and the chosen suit do not count";
    ChosenSuit = kDiamonds;
    EXPECT_TRUE(TwoSideVoids());
}

// ---- Lead-suit finders of the declaring side ----

TEST(DeclLeadFinders, DefendersRunASuitTowardTheirOwnTarget)
{
    // Four spades: the defenders need three tricks. East's ace-king of
    // hearts are the last two hearts.
    SouthLeads("4s", "AKQ.2.5432.5432", "JT9.3.AKQJ.AKQJ", ".QJT98765432..");
    PutHandInPlay(kEast, ".AK..");
    SeatToPlay(kEast);
    CurSuit = kHearts;
    EXPECT_FALSE(SuitRunsForTarget()) << "two tricks, none taken yet";
    PlayCounts.PlayedE = 1;
    EXPECT_TRUE(SuitRunsForTarget()) << "two more beside the one taken";
}

TEST(DeclLeadFinders, TrumpsAndOneSideSuitOnlyInASuitContract)
{
    SouthLeads("3t", "AKQ2.AK2..", "3.54.QJ54.QJ54");
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(EitherHandTrumpsAndOneSideSuit());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    SouthLeads("4s", "AKQ2.AK2..", "3.54.QJ54.QJ54");
    ASSERT_TRUE(EitherHandTrumpsAndOneSideSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(DeclLeadFinders, LongHonourSuitPlanKeepsTheLastSuit)
{
    // Hearts and diamonds both: ace-king fourth opposite three small, a
    // weak side suit beside them (clubs).
    SouthLeads("3t", "2.AK32.32.AK32", "3.654.654.654");
    ASSERT_TRUE(PlanLongHonourSuitWithSecond());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
}

// ---- The lead rules that continue the plan suit ----

TEST(PlanSuitLeadRules, NamedCases)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Want;
    } cases[] = {
        // Partner's singleton ace touching the king: low to it.
        {"LowToPartnersSingletonAce", "2.K432.5432.5432", "3.A.AKQJ.AKQJT", "H2"},
        // No rule fits: the top of the plan suit.
        {"TopOfThePlanSuit", "2.QJ32.5432.5432", "3.654.AKQJ.AKQJ", "HQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads("3t", c.South, c.North);
        LeadPlan = TLeadPlanRec{};
        LeadPlan.DeclSeat = kSouth;
        LeadPlan.DeclSuit = kHearts;
        ChosenSuit = ChosenCardIdx = 0;
        bool done = false;
        PlanSuitLeadRules(done);
        EXPECT_EQ(done ? Chosen(kSouth) : std::string("none"), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << "the plan is kept";
    }
}

TEST(PlanSuitLeadRules, ClearingThePlanRecord)
{
    LeadPlan = TLeadPlanRec{kSouth, kHearts, true, kEast, kClubs, true};
    ClearPlanRec(1);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    ClearPlanRec(5);
    EXPECT_EQ(LeadPlan.DefSuit, 0);
    EXPECT_FALSE(LeadPlan.DefMark);
}

// ---- Tests and counts of the lead rules ----

TEST(LeadTests, TrumpHonoursStillOut)
{
    SouthLeads("4s", "5432.2.432.K32", "876.54.765.32");
    EXPECT_EQ(OppTopTrumpsCount(), 5);
    SouthLeads("4s", "AK32.2.432.K32", "QJ6.54.765.32", "T...");
    EXPECT_EQ(OppTopTrumpsCount(), 0);
    EXPECT_FALSE(ThreeHighTrumpsLeft()) << "fewer than two trumps played";
}

TEST(LeadTests, RunOfTopTrumps)
{
    SouthLeads("4s", ".2.432.K32", "876.54.765.32");
    EXPECT_FALSE(TopTrumpRunFromPlayed());
    EXPECT_EQ(ChosenCardIdx, 0);
    SouthLeads("4s", "AKQ2.2.432.K32", "876.54.765.32");
    EXPECT_TRUE(TopTrumpRunFromPlayed());
    EXPECT_EQ(ChosenCardIdx, 3);
}

TEST(LeadTests, TrumpTheOnlyLongMarkedSuit)
{
    SouthLeads("4d", "AKQ2.2.432.K32", "876.54.765.32");
    LongSuitMarked = {};
    LongSuitMarked[kDiamonds] = true;
    EXPECT_TRUE(TrumpIsOnlyLongMarkedSuit());
    LongSuitMarked[kSpades] = true;
    EXPECT_FALSE(TrumpIsOnlyLongMarkedSuit());
}

TEST(LeadTests, AceSmallDoubletonOnly)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Want;
    } cases[] = {
        {"AceSmall", "A2.2.432.K5432", kSpades},
        {"AceTen", "AT.2.432.K5432", 0},
        {"AceSmallThird", "A32.2.432.K432", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads("4h", c.South, "876.54.765.32");
        EXPECT_EQ(FindAceSmallDoubleton(), c.Want);
    }
}

TEST(LeadTests, LastLeadEncouragesByTheOpponentsMethod)
{
    SouthLeads("4h", "A2.2.432.K5432", "876.54.765.32");
    LastTrick = {};
    LastTrick[1] = TCardRec{kSeven, kClubs};
    SetConvs({{"EnemyRevSignF", 0}});
    EXPECT_TRUE(LastLeadEncourages());
    SetConvs({{"EnemyRevSignF", 1}});
    EXPECT_FALSE(LastLeadEncourages());
    LastTrick[1].Rank = kQueen;
    EXPECT_FALSE(LastLeadEncourages());
    SetConvs({{"EnemyRevSignF", 0}});
    EXPECT_FALSE(LastLeadEncourages());
}

// ---- Plan-recording finders of the declaring side ----

TEST(PlanFinders, HoldingThePlanForPartnersRuff)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Margin;
        bool Holds;
    } cases[] = {
        {"SlamWithAMargin", "6s", 1, true},
        {"BelowTheSixLevel", "4s", 1, false},
        {"NoMargin", "6s", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Hearts the plan suit: South holds it, North is void with trumps.
        SouthLeads(c.Contract, "AK32.A32.432.K3", "QJ987..AK765.A2");
        TrickMargin = c.Margin;
        PlanSuits[0] = kHearts;
        PlanActiveF = true;
        PlanHoldF = false;
        EXPECT_EQ(HoldPlanForPartnerRuff(), c.Holds);
        EXPECT_EQ(PlanHoldF, c.Holds);
    }
}

TEST(PlanFinders, PartnersSingletonAceOnlyInAnUntouchedSuit)
{
    // Diamonds: South dealt Q-J-10, partner the singleton ace.
    SouthLeads("4s", "AK32.A32.43.QJT", "QJ987.54.AK765.A");
    ChosenSuit = 0;
    ASSERT_TRUE(PlanPartnerSingletonAce());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    SouthLeads("4s", "AK32.A32.43.QJT", "QJ987.54.AK765.A", "...2");
    EXPECT_FALSE(PlanPartnerSingletonAce());
}

// ---- Trump leads of the declaring side ----

TEST(TrumpLeads, AlwaysATrumpWhileTheSeatHoldsOne)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
    } cases[] = {
        {"PartnersHighTrump", "K32.A32.432.K32", "QJ87.54.AK765.A"},
        {"PartnersLowTrumps", "K32.A32.432.K32", "9876.54.AK765.A"},
        {"AceSecondOppositeSmall", "A2.A32.5432.K32", "87654.54.AK7.A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads("4s", c.South, c.North);
        bool done = false;
        PartnerTopTrumpLeadRules(done);
        ASSERT_TRUE(done);
        EXPECT_EQ(ChosenSuit, kSpades);
    }
}

TEST(TrumpLeads, TheTrumpToLead)
{
    // The dummy longer in trumps with the higher top: South's lowest trump.
    SouthLeads("4s", "Q32.A32.432.K32", "AKJ87.54.AK7.A2");
    bool done = true;
    TrumpLeadCardRules(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(Chosen(kSouth), "S2");
    // South void in trumps: nothing to choose.
    SouthLeads("4s", ".A32.5432.K5432", "AKJ87.54.AK7.A2");
    TrumpLeadCardRules(done);
    EXPECT_FALSE(done);
}
