// The mid-play lead cascade for suit contracts: its first group's gate and
// plan hand-over, the trump rules around the side's strong suit and the
// rules for an eight-card trump fit with the queen out. North declares
// spades and is on lead after the side has won every trick; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The last trick was North's ace of clubs; the opponents' `trumpsGone`
// highest trumps are gone.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kClubs, false);
}

// The opponents' trumps gone are exactly these (high first), whatever the
// fixture took.
void TrumpsGoneAre(const char* ranks)
{
    PlayedCards[kSpades] = {};
    std::string text = std::string(ranks) + "...";
    SetPlayed(text, kEast);
}

} // namespace

// One trump out over North's Q-J-6 opposite South's four, hearts the strong
// suit, a ruffing plan: the low trump. The first group runs only at the
// Advanced level, and hands back undecided when the side has a plan suit.
TEST(MidPlayLeadCascade, FirstGroupGateAndPlanHandBack)
{
    struct Case {
        const char* Name;
        const char* Contract;
        bool Advanced;
        bool RuffPlan;
        i32 PlanSuit;
        const char* Want;
        bool Pending;
    } cases[] = {
        {"one trump out over ours, a ruffing plan", "4s", true, true, 0, "S6", false},
        {"the Advanced level off: the group is passed", "4s", false, true, 0, "none", false},
        {"a plan suit recorded: handed back to the plan rules", "4s", true, true, kHearts, "none", true},
        {"a slam: no trump from the low-or-top rule; a later group leads the queen", "6s", true, true, 0, "SQ", false},
        {"no ruffing plan: a later group leads the queen", "4s", true, false, 0, "SQ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 4, "QJ6.AKQ2.K32.432", "5432.J43.AQJ.AK5", 5);
        TrumpsGoneAre("KT987");
        Prefs.Advanced = c.Advanced ? 1 : 0;
        RuffPlanF = c.RuffPlan;
        StrongSideSuit = kHearts;
        // A marked side suit of North's passes the cash-and-ruff leads over,
        // so their trump from the top does not decide first.
        LongSuitMarksNS.Suits[kDiamonds].Marked = true;
        LeadPlan.DeclSuit = c.PlanSuit;
        CurSuit = kSpades;
        bool done = false, pending = false;
        MidLeadRules(done, pending);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(pending, c.Pending);
    }
}

// The opponents' last trump below North's ace: draw it with the ace, while
// the strong suit keeps the first group going in the first five tricks.
TEST(MidPlayLeadCascade, MasterTrumpDrawsTheLastOne)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        i32 TrumpsGone;
        const char* North;
        const char* Want;
    } cases[] = {
        {"the last trump out", 4, 5, "AJ6.AKQ2.K32.432", "SA"},
        {"two trumps out", 4, 4, "AJ6.AKQ2.K32.432", "none"},
        {"no strong suit: small hearts", 4, 5, "AJ6.9876.K32.432", "none"},
        {"past the fifth trick without a ruffing plan", 5, 5, "AJ6.AKQ2.K32.432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.Tricks, c.North, "5432.J43.AQJ.AK5", c.TrumpsGone);
        // The entry values find the strong suit (A-K-Q-x opposite J-x-x).
        StrongSideSuit = 0;
        CurSuit = kSpades;
        bool done = false;
        // The first group's gate and its trump rules alone: with two trumps
        // out the later block for the opponents' last two trumps has its own
        // say on the whole cascade.
        const TMidLeadFacts f = TakeMidLeadFacts();
        if (MidFirstGroupRuns(done, f)) MidStrongSuitTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// Before any trump is led, with North's singleton of the short weak suit
// opposite South's two or more below the king: North's top card there
// becomes the plan. With no card of the suit left North names nothing.
TEST(MidPlayLeadCascade, ShortWeakSuitTowardPartner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"singleton heart opposite Q-J-3", "QJ65.2.5432.K432", "AK43.QJ3.AKQJT9.", 0, "H2"},
        {"partner's hearts headed by the king", "QJ65.2.5432.K432", "AK43.KJ3.AKQJT9.", 0, "none"},
        {"a trump has gone", "QJ65.2.5432.K432", "AK43.QJ3.AKQJT9.", 1, "none"},
        {"no heart left to lead", "QJ65..65432.K432", "AK43.QJ3.AKQJT9.", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, c.North, c.South, c.TrumpsGone);
        StrongSideSuit = kClubs;
        ShortWeakSuit = kHearts;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidStrongSuitTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(done, std::string(c.Want) != "none");
        if (done) {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
        }
    }
}

// Eight trumps, North's A-K and five small opposite South's singleton, in
// the first tricks: a low heart for South's ruff; with the queen of trumps
// out and no ruff, the low trump beside dummy's long clubs or the top trump;
// with the queen gone the rules leave the lead to the suit that won.
TEST(MidPlayLeadCascade, EightTrumpsQueenOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
        i32 CurSuitAfter;
    } cases[] = {
        {"a low heart for partner's ruff", "AK65432.Q32.32.2", "7..AKQJT98.AKQJ5", 0, "H2", kHearts},
        {"the heart master: a low trump beside dummy's clubs", "AK65432.A32.32.2", "7..AKQJT98.KQJ54", 0, "S2",
         kSpades},
        {"dummy's clubs without the ten fourth: the top trump", "AK65432.A32.32.2", "7..AKQ5432.KQJT", 0, "SA",
         kSpades},
        {"the trump queen gone: back to the suit that won", "AK65432.A32.32.2", "7..AKQJT98.KQJ54", 1, "none",
         kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, c.North, c.South, c.TrumpsGone);
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidEightTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(CurSuit, c.CurSuitAfter);
        if (std::string(c.Want) == "S2") {
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades) << "the trumps become North's lead plan";
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
        }
    }
}

// Nine trumps, North's J-9-4 under South's A-K-10, the queen out, after
// North's ace won the trick and an opponent showed out of trumps: the low
// trump.
TEST(MidPlayLeadCascade, LowTrumpUnderPartnersHonours)
{
    struct Case {
        const char* Name;
        bool EastOut;
        i32 Winner;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"East showed out, North won the trick", true, kNorth, 0, "S4"},
        {"nobody showed out", false, kNorth, 0, "none"},
        {"East won the last trick", true, kEast, 0, "none"},
        {"the queen gone", true, kNorth, 1, "none"},
        {"four trumps gone", true, kNorth, 4, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "J94.AK2.A32.5432", "AKT632.543.KQ4.6", c.TrumpsGone);
        ShowedOutOf(kEast, kSpades) = c.EastOut;
        LeadCard.Seat = c.Winner;
        CurSuit = kSpades;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidStrongSuitTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// A small slam after the side's 1NT, the opponents' three-level overcall on
// North's right: declarer leads the jack from K-J under South's ace to
// finesse. Otherwise, with the queen out, the top trump.
TEST(MidPlayLeadCascade, SlamJackFinesseAfterNotrumpStart)
{
    struct Case {
        const char* Name;
        const char* Contract;
        WideChar Overcaller;
        const char* Want;
    } cases[] = {
        {"the overcall on the right", "6s", 'W', "SJ"},
        {"the overcall on the left", "6s", 'E', "SK"},
        {"a game", "4s", 'W', "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 2, "KJ54.AK2.A32.432", "A732.543.KQ4.765", 0);
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        LongSuitMarksNS.Any = true;
        Auction.FirstBidNS = TCallRec{'1', 't', 'N'};
        Auction.FirstBidEW = TCallRec{'3', 'h', c.Overcaller};
        OvercallerEW = c.Overcaller;
        FinesseSuit = 0;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidEightTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(FinesseSuit, std::string(c.Want) == "SJ" ? kSpades : 0);
        Auction.FirstBidNS = Auction.FirstBidEW = kEmptyCall;
        OvercallerEW = ' ';
    }
}

// A part score with the trump ace out and a short weak suit: the side's
// A-K-Q tripleton becomes the plan, led from the ace, or low toward
// partner's tripleton.
TEST(MidPlayLeadCascade, ShortTripletonAsThePlan)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        const char* Want;
    } cases[] = {
        {"North's A-K-Q", "KQJ5.AKQ.5432.32", "T987.2.AKJ76.654", "A6...", "HA"},
        {"South's A-K-Q", "KQJ5.2.5432.432", "T987.AKQ.AKJ76.6", "A6...", "H2"},
        {"the trump ace ours", "AQJ5.AKQ.5432.32", "T987.2.AKJ76.654", "K6...", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("3s", 2, c.North, c.South, c.East, 0, kClubs, false);
        ShortWeakSuit = kDiamonds;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidStrongSuitTrumpRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        if (done) {
            EXPECT_EQ(PlanSuits[0], kHearts);
        }
    }
}
