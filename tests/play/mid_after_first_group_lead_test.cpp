// The mid-play cascade's rules after its first group: the opponents' last
// two trumps beside the strong suit, the lead after partner's slam jump,
// partner's suit after partner won the trick, and the strong side suit in
// the first tricks. North declares spades and is on lead after the side has
// won every trick; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead after `tricks` tricks (the last North's ace of clubs), the
// opponents' `trumpsGone` highest trumps gone, the side's long suits marked
// as the start of play marks them.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kClubs, false);
    {
        CursorScope keep(CurSeat);
        CurSeat = kNorth;
        MarkEstablishableSuits();
    }
    WinnerMemo = TWinnerMemoRec{};
    SlamJumpBidder = 'b';
}

} // namespace

// Eight trumps, a plan in clubs and North void in partner's strong hearts:
// when the trumps gone and the two hands' trumps make eleven (two out),
// a suit to cash, else North's low trump under partner's queen.
TEST(MidAfterFirstGroupLeads, LastTwoTrumpsBesideTheStrongSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"two trumps out: the low trump", "K632..65432.5432", "QT54.AKQJ98.A7.6", 3, "S2"},
        {"three trumps out", "K632..65432.5432", "QT54.AKQJ98.A7.6", 2, "none"},
        {"one trump out", "K632..65432.5432", "QT54.AKQJ98.A7.6", 4, "none"},
        {"North holds a heart", "K632.2.6543.5432", "QT54.AKQJ98.A7.6", 3, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, c.South, c.TrumpsGone);
        StrongSideSuit = kHearts;
        PlanSuits[0] = kClubs;
        PlanActiveF = true;
        bool done = false;
        MidAfterFirstGroupRules(done, TakeMidLeadFacts());
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// Partner jumped to the slam and the trumps are out: with North's master in
// the current hearts, the top card of the suit that won the trick; nothing
// is named when North holds no card of that suit.
TEST(MidAfterFirstGroupLeads, TopCardAfterPartnersSlamJump)
{
    struct Case {
        const char* Name;
        const char* North;
        WideChar Jumper;
        const char* Want;
    } cases[] = {
        {"partner's jump: the top club", "AK.AKQ2.K32.5432", 'S', "CK"},
        {"no jump by partner", "AK.AKQ2.K32.5432", 'b', "none"},
        {"North out of clubs: no card named", "AK.AKQ32..65432", 'S', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 3, c.North, "QJ65.543.A54.K76", 7);
        SlamJumpBidder = c.Jumper;
        CurSuit = kHearts;
        bool done = false;
        MidAfterFirstGroupRules(done, TakeMidLeadFacts());
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(done, std::string(c.Want) != "none") << "decided only with a card named";
    }
}

// Partner won the last trick in diamonds with its honours over North's: a
// diamond back; otherwise the suit that won stays current.
TEST(MidAfterFirstGroupLeads, PartnersSuitAfterPartnerWon)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 MemoSeat;
        bool Want;
    } cases[] = {
        {"partner's A-Q over North's low diamonds", "8765.543.765.AQ2", kSouth, true},
        {"partner's A-9", "8765.543.765.A92", kSouth, false},
        {"North won the trick", "8765.543.765.AQ2", kNorth, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "AKQ2.K32.432.543", c.South, 0);
        WinnerMemo.Seat = c.MemoSeat;
        WinnerMemo.Suit = kDiamonds;
        bool done = false;
        MidAfterFirstGroupRules(done, TakeMidLeadFacts());
        EXPECT_EQ(done && ChosenSuit == kDiamonds, c.Want) << NorthChoice(done);
        if (!done) {
            EXPECT_EQ(CurSuit, kClubs);
        }
    }
}

// Early with seven trumps and a strong heart suit whose tops the side holds:
// with nothing else to lead, the trumps are planned for the ruffs and the
// later lead rules take the lead; once two trumps are gone the rule is
// passed.
TEST(MidAfterFirstGroupLeads, StrongSuitPlannedWithTheRuffs)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        bool Want;
    } cases[] = {
        {"no trump gone", 0, true},
        {"two trumps gone", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "J32.AKQ2.432.432", "T954.J543.A65.K6", c.TrumpsGone);
        StrongSideSuit = kHearts;
        bool done = false;
        MidAfterFirstGroupRules(done, TakeMidLeadFacts());
        EXPECT_EQ(PlanSuits[0] == kSpades && RuffPlanF && PlanHoldF, c.Want);
    }
}

// Late with the trumps out and no strong suit, partner's A-Q-10 of diamonds
// over North's low ones: with no master to cash, no crossruff and no ruff
// to set up, North's lowest diamond toward the finesse; void there, North
// names nothing and the cascade goes on.
TEST(MidAfterFirstGroupLeads, LateFinesseTowardPartnersAceQueenTen)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"North's low diamonds", ".765432.5432.876", "D6"},
        {"North void in diamonds", ".8765432.765432.", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 6, c.North, "AKQJ.AK.AK9.AQT2", 9);
        TMidLeadFacts f = TakeMidLeadFacts();
        f.StrongSuit = 0;
        bool done = false;
        MidAfterFirstGroupRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(done, std::string(c.Want) != "none");
    }
}
