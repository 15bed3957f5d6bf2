// The declaring side's further card rules in notrump, their first two
// stages: South declares three notrump (North the dummy) and is on lead;
// the opponents' cards are out. ChosenSuit on entry is the suit the caller
// had in view. Each row names the rule that decides it.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/further_cd_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    i32 InView;  // ChosenSuit on entry
    void (*Setup)();
    const char* Want;
    i32 Finesse;  // FinesseSuit afterwards
};

void ClearPlans() { ClearFurtherCdPlans(); }

void MarginOfOne() { TrickMargin = 1; }
void SpadeTenaceNoted() { AQTenaceOf(3, 1) = 1; }
// Trick 2: a heart opening lead of the rank given, won by South.
void AfterHeartLead(i32 rank)
{
    OpeningLd.Rank = rank;
    OpeningLd.Suit = 2;
    LeadCard.Suit = 2;
    CardsPlayedBy(3) = 1;
}
void AfterHighHeartLead() { AfterHeartLead(kQueen); }
void AfterJackOfHearts() { AfterHeartLead(kJack); }

} // namespace

TEST(FurtherOffNTCdRules, FirstStages)
{
    const Row rows[] = {
        {"K-Q-x dealt under partner's single jack: low", "KQ2.2", "J.A", "", 0, nullptr, "S2", 0},
        {"A-Q-x dealt: not partner's single honour", "AQ2.2", "J.A", "", 0, nullptr, "none", 0},
        {"king doubleton in dummy's long suit of eight, a trick to spare: low", "K2.2", "AT9854.3", "", 1, MarginOfOne,
         "S2", 1},
        {"no trick to spare: the king under partner's ace", "K2.2", "AT9854.3", "", 1, nullptr, "SK", 0},
        {"A-K tenace with the jack, partner shorter: the tenace suit", "AJ3.2", "K5.A", "", 2, SpadeTenaceNoted, "S3",
         0},
        {"ten-high doubleton dealt, untouched: the top card, a planned finesse", "2.T3", "3.A54", "", 2, nullptr, "HT",
         2},
        {"the ace doubleton: no finesse to plan (the closing stage leads the ace)", "2.A3", "3.K54", "", 2, nullptr,
         "HA", 0},
        {"ten doubleton under partner's A-K-J, a low card gone: low", "2.T3", "3.AKJ", ".2", 2, nullptr, "H3", 0},
        {"jack doubleton under partner's ace, a low card gone: the jack", "2.J3", "3.A54", ".2", 2, nullptr, "HJ", 0},
        {"J-T-x under partner's A-K-x: the ten toward partner", "2.JT2", "3.AK5", "", 2, nullptr, "HT", 0},
        {"Q-9-x under partner's A-J-T five: the nine", "2.Q92", "3.AJT54", "", 2, nullptr, "H9", 0},
        {"trick 2 after a high lead: the ace of the longest suit before dummy's long suit", "AQ543.A.K2", "762..A65432",
         "", 3, AfterHighHeartLead, "SA", 0},
        {"after the jack led: the king under partner's ace in dummy's suit", "AQ543.A.K2", "762..A65432", "", 3,
         AfterJackOfHearts, "CK", 0},
        {"void under partner's long suit: no card from an empty slot", "2.", "3.AJ543", "", 2, nullptr, "none", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SouthLeadsAsDeclarer("3t", r.South, r.North, r.Played, 2);
        ClearPlans();
        if (r.Setup) r.Setup();
        SeatToPlay(3);
        ChosenSuit = r.InView;
        bool done = false;
        FurtherOffNTCdRules(done);
        EXPECT_EQ(ChosenLeadOf(3, done), r.Want);
        EXPECT_EQ(FinesseSuit, r.Finesse);
    }
}

// The tenace rule marks the suit in view for the side even when partner is
// not the shorter hand and it chooses no card (the later stages then lead
// in the suit in view, not the tenace suit); the next rule is skipped.
TEST(FurtherOffNTCdRules, TenaceRuleMarksTheSuitInView)
{
    SouthLeadsAsDeclarer("3t", "AJ3.2", "K54.A", "", 2);
    ClearPlans();
    SpadeTenaceNoted();
    SeatToPlay(3);
    SideSuitMarkOf(3, 2) = SideSuitMarkOf(1, 2) = false;
    ChosenSuit = 2;
    bool done = false;
    FurtherOffNTCdRules(done);
    EXPECT_EQ(ChosenLeadOf(3, done).substr(0, 1), "H");
    EXPECT_TRUE(SideSuitMarkOf(3, 2));
    EXPECT_TRUE(SideSuitMarkOf(1, 2));
    // The marks and the tenace note outlive the deal's rule memory: clear
    // them for the tests that run after this one in the same process.
    SideSuitMarkOf(3, 2) = SideSuitMarkOf(1, 2) = false;
    AQTenaces = {};
}
