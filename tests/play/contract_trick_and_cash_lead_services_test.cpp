// Services the declaring side's lead rules read: whether two suits or the
// sure winners make the contract, the long fit's ruff test, the card in a
// K-J-10-9 suit and the suit beside a singleton. South declares spades and
// is on lead; North is the dummy; the opponents' hands are empty.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/notrump/trump_and_cash_services.h"
#include "play/predicates/contract_trick_tests.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/declarer_lead_services.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SouthOnLead(const char* call, const char* south, const char* north, const char* played, i32 tricksWon)
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    TrumpsPlayedEW = PlayedCountOf(kSpades);  // the trumps gone, as the trick loop counts them
    PlayCounts.TricksNS = tricksWon;
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricksWon;
    LeadPlan = TLeadPlanRec{};
    LongFitSuit = LongestCountedFitSuit();
    NotedSuit = 0;
    ChosenSuit = ChosenCardIdx = 0;
}

} // namespace

TEST(ContractTrickServices, TwoSuitsMakeContract)
{
    // South holds only hearts and clubs: the ace of hearts to cash, the
    // clubs' last card with partner's trumps for the rest.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Won;
        bool Want;
    } cases[] = {
        {"A-Q of hearts, the clubs' master with twelve clubs seen", ".AQ.AK.", "2.5.5.", 8, true},
        {"three tricks short", ".AQ.AK.", "2.5.5.", 6, false},
        {"a third suit held", ".AQ.AK.2", "2.5.5.", 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "..QJT987643", c.Won);
        CurSuit = kDiamonds;
        CurCardIdx = 0;
        EXPECT_EQ(TwoSuitsMakeContract(), c.Want);
        EXPECT_EQ(CurSuit, c.Want ? kHearts : kDiamonds);
        if (c.Want) {
            EXPECT_EQ(CurCardIdx, 2);
        }
    }
}

TEST(ContractTrickServices, WinnersExactlyMakeContract)
{
    // A-K-Q of trumps (all three count once the top trump is a master), the
    // heart ace, and the club king counting only after the ace fell.
    struct Case {
        const char* Name;
        const char* Played;
        i32 Won;
        bool Want;
    } cases[] = {
        {"six won and four winners", "", 6, true},
        {"five won and four winners", "", 5, false},
        {"five won, the club ace gone: five winners", "..A.", 5, true},
        {"seven won: one too many", "", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", "AKQ.A.K2.", "32.5.3.2", c.Played, c.Won);
        EXPECT_EQ(WinnersExactlyMakeContract(), c.Want);
    }
}

TEST(DeclarerLeadServices, LongFitRuffTest)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
        i32 PlanSuit;
    } cases[] = {
        {"low trumps under partner's ace, no suit to set up", "32.AKQ5.5432.54", "AK4.J432.T76.32", true, 0},
        {"T-x-x-x of clubs to set up, ace and king out: the plan, no ruff", "32.AKQ5.T432.54", "AK4.J432.765.32", false, kClubs},
        {"the leader's low trump above partner's trumps", "K9.AKQ5.5432.54", "32.J432.T76.32", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", 3);
        CurSuit = kDiamonds;
        EXPECT_EQ(LongFitRuffTest(), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.PlanSuit);
        EXPECT_EQ(LeadPlan.DeclMark, c.PlanSuit != 0);
        EXPECT_EQ(LeadPlan.DeclSeat, c.PlanSuit != 0 ? kSouth : 0);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(TrumpAndCashServices, ChooseCardKJTenSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Want;
    } cases[] = {
        {"K-J-5 opposite T-9-4-3-2: the king", "32.KJ5.432.32", "54.T9432.65.54", "HK"},
        {"J-5-2 opposite K-T-9-4-3: the jack", "32.J52.432.32", "54.KT943.65.54", "HJ"},
        {"K-9-8 opposite J-T-4-3-2: the low-or-top card", "32.K98.432.32", "54.JT432.65.54", "H8"},
        {"the queen held: no such suit", "32.KQ5.432.32", "54.JT943.65.54", "none"},
        {"partner no longer than the leader", "32.KJ5.432.32", "54.T94.6.5432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", 3);
        CurSuit = kDiamonds;
        const bool chosen = ChooseCardKJTenSuit();
        EXPECT_EQ(ChosenLeadOf(kSouth, chosen), c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(TrumpAndCashServices, FindSuitBesideSingleton)
{
    // South's singleton heart, nine trumps with the trumps drawn.
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        i32 Current;
        i32 Want;
    } cases[] = {
        {"both club tops the king or higher", "4s", "AKQ2.5.AQ32.5432", "JT987.2.K4.Q876", kSpades, kClubs},
        {"a slam: the leader's second club the king", "6s", "AKQ2.5.AK32.5432", "JT987.2.Q4.J876", kSpades, kClubs},
        {"a game with partner's club queen: no control", "4s", "AKQ2.5.AK32.5432", "JT987.2.Q4.J876", kSpades, 0},
        {"the clubs are the current suit", "4s", "AKQ2.5.AQ32.5432", "JT987.2.K4.Q876", kClubs, 0},
        {"partner holds two hearts", "4s", "AKQ2.5.AQ32.5432", "JT987.32.K4.876", kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, "6543", 3);
        CurSuit = c.Current;
        EXPECT_EQ(FindSuitBesideSingleton() ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(NotedSuit, c.Want != 0 ? kHearts : 0);
        EXPECT_EQ(CurSuit, c.Current);
    }
}

TEST(ContractTrickServices, RunningSuitCountsEachHandsMastersBesideAnother)
{
    // South's running hearts, North void there; partner's spade ace counts
    // only while North holds a master elsewhere and South holds spades.
    struct Case {
        const char* Name;
        const char* North;
        i32 Won;
        bool Want;
    } cases[] = {
        {"partner's spade ace beside its diamond ace", "A54..5432.A", 4, true},
        {"partner's diamond king: the spade ace alone does not count", "A54..5432.K", 4, false},
        {"five tricks in: the hearts alone", "A54..5432.K", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", "32.AKQJT.2.", c.North, ".98765432..", c.Won);
        CurSuit = kClubs;
        EXPECT_EQ(RunningSuitMakesContract(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, kSouth);
    }
}

TEST(LastResortSuitTests, PlanTrumpLeadToPartner)
{
    // South holds trumps and clubs only; North's three trumps are the eight
    // and up with the top trump a winner; the trump spots down to the eight
    // are all the side's.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-Q-J-x-x opposite A-T-9-8", "KQJ54..765.", "AT98.5432.2.A32", true},
        {"partner's lowest trump the seven", "KQJ54..765.", "AT97.5432.2.A32", false},
        {"South holds a third suit", "KQJ54.2.765.", "AT98.543.2.A32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", 3);
        PlanLeadF = false;
        CurSuit = kDiamonds;
        EXPECT_EQ(PlanTrumpLeadToPartner(), c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
        EXPECT_EQ(PlanLeadF, c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kSpades);
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_TRUE(LeadPlan.DeclMark);
            EXPECT_EQ(PlanLeaderSeat, kSouth);
        }
    }
}

TEST(TrumpAndCashServices, TrumpsDrawnCashRules)
{
    // The trumps are drawn: a master is cashed first, else the low card
    // toward partner's sure winner; nothing else is chosen.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Want;
        i32 CurSuitAfter;
    } cases[] = {
        {"the heart ace: cashed", "2.A32.432.", "3.54.65.2", "HA", kHearts},
        {"partner's club ace: low toward it", "2.Q32.432.", "3.54.A5.2", "C2", kClubs},
        {"no winner anywhere: nothing", "2.Q32.432.", "3.54.65.2", "none", kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "AKQJT987654", 8);
        CurSuit = kDiamonds;
        bool done = false;
        TrumpsDrawnCashRules(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), c.Want);
        EXPECT_EQ(CurSuit, c.CurSuitAfter);
    }
}
