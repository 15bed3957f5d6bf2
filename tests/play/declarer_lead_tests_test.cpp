// The tests the declaring side's lead chains ask of the two hands, and the
// third chain's trump lead before dummy's long suit, on fixed holdings:
// North declares four spades and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthToLead(i32 tricks, const std::string& north, const std::string& south, const std::string& east)
{
    SetContract("4s", kNorth);
    PlayedCards = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = false;
    LeadPlan = TLeadPlanRec{};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    FinesseSuit = 0;
    StrongSideSuit = 0;
    DummyShape = {};
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, "...");
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    PlayCounts.TricksNS = tricks;
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    LastTrick = {};
    LastTrick[1].Rank = kAce;
    LastTrick[1].Suit = kClubs;
    LastTrick[1].Seat = kNorth;
    LeadCard = LastTrick[1];
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    SavedSeat = kNorth;
    CurSuit = kClubs;
    ChosenSuit = ChosenCardIdx = 0;
}

} // namespace

TEST(DeclarerLeadTests, KingFinesseInALongSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        bool Found;
    } cases[] = {
        {"eleven cards to the ace-jack, the king out", "AK2.Q7654.32.32", "543.AJ9832.54.5", "QJ.K..", true},
        {"partner's second card only the nine", "AK2.Q7654.32.32", "543.A98432.54.5", "QJ.K..", false},
        {"the side holds the king", "AK2.K7654.32.32", "543.AJ9832.54.5", "QJ.Q..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(2, c.North, c.South, c.East);
        EXPECT_EQ(FindKingFinesseLongSuit(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(FinesseSuit, c.Found ? kHearts : 0) << "the finesse is noted for later tricks";
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(DeclarerLeadTests, AceDoubletonOppositePartnersThree)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
    } cases[] = {
        {"A-Q opposite J-x-x, the king out", "AK2.AQ.5432.432", "543.J32.A76.765", true},
        {"the king opposite: not a finesse to plan", "AK2.AQ.5432.432", "543.K32.A76.765", false},
        {"partner holds four", "AK2.AQ.5432.432", "54.J432.A76.765", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(1, c.North, c.South, "Q...");
        EXPECT_EQ(FindAceDoubletonPartnerThree(), c.Found);
        if (c.Found) {
            EXPECT_EQ(ChosenSuit, kHearts);
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
        } else {
            EXPECT_EQ(PlanSuits[0], 0) << "nothing is planned on no";
        }
    }
}

TEST(LeadRulesC, TrumpBeforeDummysLongSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        // North's top trump beats East's last one: the top trump.
        {"the leader's master trump", "AK2.KQJ2.5432.", "543.5432.AKQJ.", "SA"},
        // Partner's trump is the master: the leader's low one.
        {"partner's master trump: a low trump", "32.KQJ2.5432.", "AK54.5432.AKQ.", "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // East holds the last trump and the heart ace; six trumps have gone.
        NorthToLead(3, c.North, c.South, "Q.A..");
        for (i32 k = 1; k <= 6; ++k) PlayedCards[kSpades][k].Rank = kJack - k + 1;
        MarkLongSuit(kSpades);
        MarkLongSuit(kHearts);
        ShortWeakSuit = kDiamonds;
        DummyShape.LongSuit = kHearts;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesALongTrumps, CashesThePlannedMasterSuitPartnerIsVoidIn)
{
    struct Case {
        const char* Name;
        bool Active;  // the plan is to be continued
        bool Cashed;
    } cases[] = {
        {"the active plan: its master is cashed", true, true},
        {"a plan no longer active is not followed", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(2, "AK2.AK2.5432.32", "543..A76.765432", "Q...");
        PlanSuits[0] = kHearts;
        PlanActiveF = c.Active;
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        TChainAValues v;
        v.NPlayed = 2;
        v.Trump = kSpades;
        v.Partner = kSouth;
        bool done = false;
        ChainALongTrumpBranchRuffs(v, done);
        EXPECT_EQ(done && NorthChoice(true) == "HA", c.Cashed);
    }
}
