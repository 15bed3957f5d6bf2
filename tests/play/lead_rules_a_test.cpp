// The first lead chain of the declaring side on fixed end positions: North
// declares four spades and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead after `tricks` tricks; the last trick was led by `leader`
// with `rank` of `suit`. `trumpsPlayed` spades have gone.
void NorthLeadsAfter(i32 tricks, const std::string& north, const std::string& south, i32 trumpsPlayed, i32 leader,
                     i32 suit, i32 rank)
{
    SetContract("4s", kNorth);
    PlayedCards = {};
    SeatSuitFlags = {};
    PlanSuits = {};
    PlanActiveF = false;
    LeadPlan = TLeadPlanRec{};
    for (i32 seat : {kEast, kWest}) PutHandInPlay(seat, "...");
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    TrumpsPlayedNS = 0;
    TrumpsPlayedEW = trumpsPlayed;
    LastTrick = {};
    LastTrick[1] = TCardRec{};
    LastTrick[1].Rank = rank;
    LastTrick[1].Suit = suit;
    LastTrick[1].Seat = leader;
    LeadCard = LastTrick[1];
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

} // namespace

TEST(LeadRulesA, CashesTheSideSuitAtTrickTwelve)
{
    // Every other trump has gone: North the two of spades and the heart
    // ace, South a trump and a club.
    NorthLeadsAfter(11, "2.A..", "3..2.", 11, kNorth, kClubs, 13);
    bool done = false;
    LeadRulesA(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(NorthChoice(true), "HA");
    EXPECT_EQ(LastLedSuit, kClubs) << "the suit led to the last trick";
}

TEST(LeadRulesA, MarksTheSuitAnOpponentLedEncouragingly)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        i32 Leader;
        i32 Rank;
        bool RevSign;
        bool Marked;
    } cases[] = {
        {"East led the nine of hearts", 3, kEast, kNine, false, true},
        {"East led the three of hearts", 3, kEast, kThree, false, false},
        {"the three encourages with reverse signals", 3, kEast, kThree, true, true},
        {"nothing is marked at trick two", 1, kEast, kNine, false, false},
        {"the side's own lead is not an opponent's", 3, kSouth, kNine, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(c.Tricks, "AKQ.5432.5432.32", "JT9.876.876.8765", 0, c.Leader, kHearts, c.Rank);
        ConvCards.EnemyRevSignF = c.RevSign ? 1 : 0;  // East-West's card
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(SeatSuitFlagOf(c.Leader, kHearts), c.Marked);
    }
}

TEST(LeadRulesA, LastTricksWithTheTrumpsDrawn)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* North;
        const char* South;
        i32 TrumpsPlayed;  // every trump North does not hold
        const char* Want;
    } cases[] = {
        // South holds only clubs, so the trick-twelve cash of both hands
        // does not apply; North's heart ace is a master.
        {"trick twelve: the master of the side suit", 11, "2.A..", "..32.", 12, "HA"},
        // Both hands hold trumps and one side suit, partner void in North's:
        // North's singleton master goes first.
        {"trumps drawn, a singleton master beside partner's void", 10, "32.A..", "2..43.", 10, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(c.Tricks, c.North, c.South, c.TrumpsPlayed, kNorth, kClubs, 13);
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesA, OneTrumpOutKeepsThePlanAfterATrumpLead)
{
    struct Case {
        const char* Name;
        i32 Memo;  // the suit the lead rules remembered
        const char* Want;
    } cases[] = {
        {"a trump was remembered: the plan suit, partner short there", kSpades, "HA"},
        // Otherwise East's ace of trumps is the master: without it and with
        // no safety play planned the rule leaves the lead.
        {"nothing remembered: no master trump, nothing decided", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(8, "32.AK2..", "4.5.5432.", 9, kNorth, kClubs, 13);
        PutHandInPlay(kEast, "A...");
        // Every other spade has gone: East holds the last one.
        i32 k = 0;
        for (i32 r = kKing; r >= kFive; --r) PlayedCards[kSpades][++k].Rank = r;
        SuitMemo = c.Memo;
        SafePlayPlan = TSafePlayPlanRec{};
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        PlanSuits[0] = kHearts;
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesA, OneTrumpOutWithTheMasterTrump)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 LedSuit;       // the suit North led to the last trick
        bool HeartPlan;    // hearts planned, North to lead them, marked
        const char* Want;
    } cases[] = {
        // Nothing planned and no step fits: the top trump.
        {"no plan: the master trump", "K3.5.543.", kSpades, false, "SA"},
        // Eight trumps, South void in the planned hearts with trumps over
        // North's low one: low in the plan suit for partner to ruff.
        {"eight trumps, the plan suit partner ruffs: low", "K3..543.", kHearts, true, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // East holds the last trump out; eight have gone.
        NorthLeadsAfter(8, "A2.AK2..", c.South, 8, kNorth, c.LedSuit, kQueen);
        PutHandInPlay(kEast, "4...");
        i32 k = 0;
        for (i32 r = kQueen; r >= kFive; --r) PlayedCards[kSpades][++k].Rank = r;
        PlayCounts.TricksNS = 5;  // the trumps alone do not make the contract
        SuitMemo = 0;
        SafePlayPlan = TSafePlayPlanRec{};
        WinnerMemo = TWinnerMemoRec{};
        TrickMargin = 0;
        SideTrumpLen = 8;
        PlanHoldF = false;
        if (c.HeartPlan) {
            PlanSuits[0] = kHearts;
            PlanActiveF = true;
            LeadPlan.DeclSeat = kNorth;
            LeadPlan.DeclSuit = kHearts;
            LeadPlan.DeclMark = true;
        }
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesA, TrumpsDrawnMastersReachTheContract)
{
    struct Case {
        const char* Name;
        i32 TricksNS;
        bool OwnPlan;  // hearts recorded as North's own plan suit
        const char* Want;
    } cases[] = {
        // The heart masters with the trumps make it; South is void there.
        {"the first master suit is cashed", 6, false, "HA"},
        // Nine tricks in, the trumps make the contract: an earlier rule.
        {"the trumps' own rule comes first", 9, false, "S3"},
        // The leader's own recorded plan goes to the later-trick rules,
        // which cash it from the top.
        {"the leader's own plan suit: cashed by the later rules", 6, true, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every trump but the side's four has gone.
        NorthLeadsAfter(8, "32.AKQ..", "54..543.", 9, kNorth, kClubs, kAce);
        PlayCounts.TricksNS = c.TricksNS;
        SuitMemo = 0;
        WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
        PlanHoldF = false;
        if (c.OwnPlan) {
            LeadPlan.DeclSeat = kNorth;
            LeadPlan.DeclSuit = kHearts;
            PlanSuits[0] = kHearts;
        }
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesA, UnblocksTowardPartnersKing)
{
    struct Case {
        const char* Name;
        i32 TopHeartPlayed;
        bool WonWithTheSuit;  // North won the last trick with the suit led
        const char* Want;
    } cases[] = {
        {"the jack goes under partner's king", kQueen, true, "HJ"},
        {"the ace has gone: partner's king is a master, no unblock", kAce, true, "none"},
        {"the last trick was not North's", kQueen, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every trump but the side's four has gone; North led a heart.
        NorthLeadsAfter(8, "32.J2.5.", "54.K3.3.", 9, kNorth, kHearts, kFour);
        PlayedCards[kHearts][1].Rank = c.TopHeartPlayed;
        PlayedCards[kHearts][2].Rank = kFour;
        PlayCounts.TricksNS = 5;
        SuitMemo = 0;
        PrevWinnerMemo = TWinnerMemoRec{};
        WinnerMemo = TWinnerMemoRec{kNorth, kHearts, c.WonWithTheSuit};
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesA, PartnersLastSideSuitByItsHonours)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
        i32 Plan;
    } cases[] = {
        // A-10-x opposite J-x-x, the king and queen out: low from the ace.
        {"A-10 opposite the jack: low", "54.J43..", "H2", kHearts},
        // Partner's nine is too low for it and no other holding fits: the
        // later-trick rules decide nothing and, trumps drawn, drop the plan
        // suit the side holds only six cards of.
        {"A-10 opposite small: no pattern", "54.943..", "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each hand holds trumps and hearts; every other trump has gone.
        NorthLeadsAfter(8, "32.AT2..", c.South, 9, kNorth, kClubs, kAce);
        PlayCounts.TricksNS = 3;  // the masters are far from the contract
        SuitMemo = 0;
        WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
        PlanHoldF = false;
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(PlanSuits[0], c.Plan);
    }
}

TEST(LeadRulesA, TrumpControlHandsOverToDrawingTrumps)
{
    struct Case {
        const char* Name;
        bool OwnPlanSuit;  // North holds the suit of its own recorded plan
        bool Held;         // the trump plan is held afterwards
        const char* Want;  // the lead the whole chain chooses
    } cases[] = {
        // Solid trumps that make the contract with the side's winners: the
        // trump plan is held and the trump-drawing rules decide (their
        // partner-trump rules lead the jack).
        {"solid trumps: hand over to drawing trumps", false, true, "SJ"},
        // The leader's own plan suit keeps the rule away; the suit cursor
        // goes back to the suit led, and the chain's plan follow-up at
        // trick two leads the plan suit's top card.
        {"North's own plan suit: the rule stands aside", true, false, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Trick two: five trumps are out against A-K-Q-J opposite 10-9-8-7.
        NorthLeadsAfter(1, "AKQJ.AKQ.AKQ.32", "T987.5432.543.5", 0, kEast, kDiamonds, kKing);
        PlayCounts.TricksNS = 0;
        SolidTrumps = true;
        SuitMemo = 0;
        DummyTopCdPlayed = false;
        WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
        PlanHoldF = PlanKeepF = false;
        if (c.OwnPlanSuit) {
            LeadPlan.DeclSeat = kNorth;
            LeadPlan.DeclSuit = kHearts;
        }
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(PlanHoldF, c.Held);
        if (!c.Held) {
            EXPECT_EQ(CurSuit, kDiamonds) << "the suit led to the last trick";
        }
    }
}

TEST(LeadRulesA, MarksTheSuitRuffedBeforeTheOpponentsLedTrumps)
{
    // East leads a low trump at trick 4; at trick 3 West led a heart that
    // was ruffed (or, in the second row, followed by all).
    struct Case {
        const char* Name;
        i32 FourthCardSuit;  // the suit of the fourth card of trick 3
        bool Marked;
    } cases[] = {
        {"the heart was ruffed: hearts flagged for East", kSpades, true},
        {"everyone followed to the heart", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(3, "AKQ.5432.5432.32", "JT9.876.876.8765", 2, kEast, kSpades, kTwo);
        AllTricks = TAllTricks{};
        const auto card = [](i32 k, i32 rank, i32 suit, i32 seat) {
            TCardRec& r = AllTricks.Tricks[2][k];
            r.Rank = rank;
            r.Suit = suit;
            r.Seat = seat;
        };
        card(1, kNine, kHearts, kWest);
        card(2, kTwo, kHearts, kNorth);
        card(3, kThree, kHearts, kEast);
        card(4, kFour, c.FourthCardSuit, kSouth);
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(SeatSuitFlagOf(kEast, kHearts), c.Marked);
        EXPECT_FALSE(SeatSuitFlagOf(kEast, kSpades)) << "the low trump itself does not encourage";
    }
}

TEST(LeadRulesA, TrumpsThatMakeTheContract)
{
    // Every trump drawn, North with A-K of trumps and two hearts: with
    // partner void in hearts and trumps enough to ruff them, the low heart;
    // with one trump in partner's hand the rule's last step, the top trump.
    struct Case {
        const char* Name;
        const char* South;
        i32 SouthTrumps;
        const char* Want;
    } cases[] = {
        {"partner void in hearts with two trumps: low for the ruff", "QJ..5432.", 2, "H2"},
        {"partner with one trump: the top trump", "Q..5432.J", 1, "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(8, "AK.32..", c.South, 11 - c.SouthTrumps, kNorth, kClubs, kAce);
        PlayCounts.TricksNS = 8;
        bool done = false;
        LeadRulesA(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_TRUE(PlanHoldF) << "the trumps carry the contract";
    }
}

TEST(LeadRulesA, TrumpTowardPartnersMasterSuit)
{
    // Partner holds trumps and the diamonds only, the diamonds the side's
    // plan, North void there: a trump toward partner, low or top.
    struct Case {
        const char* Name;
        i32 Plan;
        const char* Want;
    } cases[] = {
        {"the diamonds planned: a trump", kDiamonds, "S2"},
        {"no plan: not this rule", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(3, "Q32.5432.32.", "AK4...AKQ2", 0, kNorth, kClubs, kAce);
        PlanSuits[0] = c.Plan;
        bool done = false;
        LeadRulesA(done);
        const std::string lead = done ? NorthChoice(true) : "none";
        if (c.Plan != 0) {
            EXPECT_EQ(lead, c.Want);
        } else {
            EXPECT_NE(lead, "S2");
        }
    }
}

TEST(LeadRulesA, RuffsOutTheLastSideSuit)
{
    // North holds the master trumps and two hearts, one heart still out:
    // the hearts and trumps make the contract, so the low heart, and the
    // hearts become the plan.
    struct Case {
        const char* Name;
        i32 Won;
        bool Fires;
    } cases[] = {
        {"six tricks won: the hearts and trumps make ten", 6, true},
        {"five tricks won: one short", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAfter(6, "AK.32..", "Q2..5432.", 0, kNorth, kClubs, kAce);
        SetPlayed(".AKQJT98765..", kEast);
        PlayCounts.TricksNS = c.Won;
        bool done = false;
        LeadRulesA(done);
        if (c.Fires) {
            EXPECT_EQ(done ? NorthChoice(true) : "none", "H2");
        }
        EXPECT_EQ(PlanSuits[0], c.Fires ? kHearts : 0);
        EXPECT_EQ(PlanActiveF, c.Fires);
    }
}
