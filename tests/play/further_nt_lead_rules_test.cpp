// The declaring side's second notrump lead cascade: its plan-suit and
// winner-memo rules, and its revision of the extra rules' choice. Three
// notrump by South on lead, North the dummy, the opponents' cards out of
// sight; each row sets the winner memo and the memos its rule reads.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/further_nt_lead_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Played = "";
    i32 CardsPlayed = 3;            // South's cards played so far
    TWinnerMemoRec Memo = {};       // seat, suit, flag
    i32 PrevSuit = kClubs;          // the last trick's suit
};

void Place(const Position& p)
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer("3t", p.South, p.North, p.Played);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    CardsPlayedBy(3) = p.CardsPlayed;
    LeadCard.Suit = p.PrevSuit;
    WinnerMemo = p.Memo;
}

std::string RunCascade(bool& done)
{
    bool stop = false, skip = false;
    done = false;
    FurtherOffNTLeadRules(done, stop, skip);
    return ChosenLeadOf(3, done);
}

void NoExtra() {}
// Spades are the declaring side's marked lead plan and East, South's
// right-hand opponent, made the opponents' first bid.
void MarkedPlanUnderBidder()
{
    SetDeclarerLeadPlan(1, kSpades, true);
    Auction.FirstBidEW = {'1', 'h', 'E'};
}
void MarkLong(i32 suit) { LongSuitMarksNS.Any = true; LongSuitMarksNS.Suits[suit].Marked = true; }

} // namespace

// Small cards fill the suits a row does not use, so that nothing else cashes.
TEST(FurtherNTLeadRules, PlanSuitAndWinnerMemoRules)
{
    struct Case {
        const char* Name;
        Position Pos;
        void (*Extra)();
        const char* Want;
    } cases[] = {
        {"plan suit: its master over partner's short holding",
         {"A2.432.432.5432", "3.765.765.7654", "", 3, {3, kHearts, false}},
         [] { PlanSuits[0] = kSpades; }, "SA"},
        {"plan suit: another master to cash first",
         {"A2.432.432.A432", "3.765.765.7654", "", 3, {3, kHearts, false}},
         [] { PlanSuits[0] = kSpades; }, "none"},
        {"the safety plan's suit: its top card",
         {"2.K32.432.5432", "3.765.765.7654", "", 3, {3, kHearts, false}},
         [] { SafePlayPlan.Suit = kHearts; }, "HK"},
        {"master over partner's singleton winner: low toward it",
         {"2.AQ2.432.5432", "3.K.765.7654", "", 3, {3, kHearts, true}}, NoExtra, "H2"},
        {"partner's singleton winner, the memo without its flag",
         {"2.AQ2.432.5432", "3.K.765.7654", "", 3, {3, kHearts, false}}, NoExtra, "none"},
        {"the last trick's singleton master under partner's touching top",
         {"A.J32.432.5432", "KQ32.Q54.765.765", "", 3, {1, kHearts, false}, kSpades}, NoExtra, "SA"},
        {"the last trick's master, dealt only the ace and king",
         {"A.J32.432.5432", "K432.Q54.765.765", "", 3, {1, kHearts, false}, kSpades}, NoExtra, "none"},
        {"trick 2, K-J-x: low to dummy's second entry, in its long suit",
         {"2.KJ2.KT.5432", "A3.543.AQ9876.", "", 1, {3, kHearts, false}}, NoExtra, "CT"},
        {"the same at trick 3: low to partner's first entry", {"2.KJ2.KT.5432", "A3.543.AQ9876.", "", 2, {3, kHearts, false}},
         NoExtra, "S2"},
        {"K-J-x, ace and queen out: low to partner's entry",
         {"2.KJ2.432.432", "3.543.765.A65", "", 3, {3, kHearts, false}}, NoExtra, "D2"},
        {"K-J-x, partner without an entry",
         {"2.KJ2.432.432", "3.543.765.765", "", 3, {3, kHearts, false}}, NoExtra, "none"},
        {"one card out, the left-hand opponent still in: the master",
         {"2.A32.432.5432", "3.54.765.765", ".KQJT987..", 3, {3, kHearts, false}}, NoExtra, "HA"},
        {"one card out, the left-hand opponent out: low to partner's entry",
         {"2.A32.432.5432", "3.54.765.A65", ".KQJT987..", 3, {3, kHearts, false}},
         [] { ShowedOutOf(4, kHearts) = true; }, "D2"},
        {"two cards out: no master to cash",
         {"2.A32.432.5432", "3.54.765.765", ".KQJT98..", 3, {3, kHearts, false}}, NoExtra, "none"},
        {"the side's long suit with its master: the finesse through partner's K-J",
         {"32.A32.432.5432", "KJ5432.654.765.7", "", 3, {3, kHearts, false}}, [] { MarkLong(kHearts); }, "S2"},
        {"the same suit not marked long", {"32.A32.432.5432", "KJ5432.654.765.7", "", 3, {3, kHearts, false}}, NoExtra,
         "none"},
        {"down to two suits, one card out: the master before the finesse",
         {".A32..Q2", ".54..A3", ".KQJT987..", 3, {3, kHearts, false}}, [] { ShowedOutOf(4, kHearts) = true; }, "HA"},
        {"one card out, four suits: the finesse toward partner",
         {"2.A32.432.Q2", "3.54.765.A3", ".KQJT987..", 3, {3, kHearts, false}}, NoExtra, "D2"},
        {"nothing to cash: the singleton ten under partner's king, the ace gone",
         {"T.432.432.5432", "K54.765.765.765", "A765...", 3, {3, kHearts, false}}, [] { MarkLong(kSpades); }, "ST"},
        {"the same with the singleton below the ten and partner's second low",
         {"9.432.432.5432", "K54.765.765.765", "A876...", 3, {3, kHearts, false}}, [] { MarkLong(kSpades); }, "none"},
        {"K-x under the right-hand bidder, the memo's flag set: low toward partner's entry",
         {"2.K2.432.432", "3.543.765.A65", "", 3, {3, kHearts, true}}, [] { Auction.FirstBidEW = {'1', 'd', 'E'}; }, "H2"},
        {"the same with the left-hand opponent the bidder", {"2.K2.432.432", "3.543.765.A65", "", 3, {3, kHearts, true}},
         [] { Auction.FirstBidEW = {'1', 'd', 'W'}; }, "none"},
        {"the side's AKQ suit: the memo's rules are passed over",
         {"2.A32.432.5432", "3.54.765.765", ".KQJT987..", 3, {3, kHearts, false}},
         [] { SideAKQSuitF = true; }, "none"},
        {"void in the memo's suit: the memo's rules are passed over",
         {"2..432.5432", "3.A54.765.765", ".KQJT987..", 3, {3, kHearts, false}}, NoExtra, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Place(c.Pos);
        c.Extra();
        bool done = false;
        EXPECT_EQ(RunCascade(done), c.Want);
    }
}

// What the rules leave for the later tricks.
TEST(FurtherNTLeadRules, MemosTheRulesLeave)
{
    // The safety plan's suit becomes the declaring side's lead plan and the
    // winner memo is done with.
    Place({"2.K32.432.5432", "3.765.765.7654", "", 3, {3, kHearts, false}});
    SafePlayPlan.Suit = kHearts;
    bool done = false;
    RunCascade(done);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_EQ(WinnerMemo.Suit, 0);

    // Cashing the last outstanding card's master ends the memo too.
    Place({"2.A32.432.5432", "3.54.765.765", ".KQJT987..", 3, {3, kHearts, false}});
    RunCascade(done);
    EXPECT_EQ(WinnerMemo.Suit, 0);

    // Early, dummy's long suit with its ace out becomes the plan suit; the
    // memo is cleared whatever the later lead rules make of it.
    Place({"2.432.Q32.5432", "3.765.JT9876.76", "", 1, {3, kHearts, false}});
    RunCascade(done);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(WinnerMemo.Suit, 0);

    // Dummy's long suit short of nine cards together is no plan.
    Place({"2.432.Q2.5432", "3.765.JT9876.76", "", 1, {3, kHearts, false}});
    RunCascade(done);
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_EQ(WinnerMemo.Suit, kHearts);

    // A short suit whose master the opponents hold, with an opponent out of
    // it: noted, no lead.
    Place({"2.J32.432.5432", "3.T54.765.765", "", 3, {3, kHearts, false}});
    ShowedOutOf(2, kHearts) = true;
    EXPECT_EQ(RunCascade(done), "none");
    EXPECT_EQ(SuitMemo, kHearts);

    // The opponents' bid suit, which one of them has left, with only the
    // master to win in it: noted for South's later cards.
    Place({"2.A32.432.5432", "3.54.765.765", "", 3, {3, kHearts, true}});
    Auction.FirstBidEW = {'1', 'h', 'E'};
    ShowedOutOf(2, kHearts) = true;
    EXPECT_EQ(RunCascade(done), "none");
    EXPECT_EQ(SuitSeatNote.Suit, kHearts);
    Place({"2.A32.432.5432", "3.54.765.765", "", 3, {3, kHearts, true}});
    Auction.FirstBidEW = {'1', 'h', 'E'};
    RunCascade(done);
    EXPECT_EQ(SuitSeatNote.Suit, 0);

    // Dummy's long suit, reached through its second entry, becomes the plan
    // led from dummy.
    Place({"2.KJ2.KT.5432", "A3.543.AQ9876.", "", 1, {3, kHearts, false}});
    RunCascade(done);
    EXPECT_TRUE(PlanRecFlag);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_TRUE(LeadPlan.DeclMark);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);

    // The finesse through partner's king-jack is noted for the next lead.
    Place({"32.A32.432.5432", "KJ5432.654.765.7", "", 3, {3, kHearts, false}});
    MarkLong(kHearts);
    RunCascade(done);
    EXPECT_EQ(FinesseSuit, kSpades);
}

// The revision of the extra rules' choice: each row starts from their card
// (ChosenSuit, ChosenCardIdx, Done set) in South's clubs.
TEST(FurtherNTLeadRules, RevisingTheExtraRulesChoice)
{
    struct Case {
        const char* Name;
        Position Pos;
        void (*Extra)();
        const char* Want;  // the lead after the revision
        bool GoesOn;       // a revision went on to the follow-up rules
    } cases[] = {
        {"A-K seven-card suit, queen and jack out: low toward partner",
         {"2.432.K9432.543", "3.765.AT.7654", "", 3, {3, kHearts, false}}, NoExtra, "C2", true},
        {"the five-card suit's master, partner void there",
         {"2.432.432.A5432", "3.765.765.", "", 3, {3, kHearts, false}},
         [] { FiveCdSuit = kDiamonds; }, "DA", true},
        {"the five-card suit, partner holding one: the choice stands",
         {"2.432.432.A5432", "3.765.765.6", "", 3, {3, kHearts, false}},
         [] { FiveCdSuit = kDiamonds; }, "C3", false},
        {"early, the five-card suit's master opposite partner's five: run it",
         {"2.432.432.AK", "3.765.765.76543", "", 3, {3, kHearts, false}},
         [] { FiveCdSuit = kDiamonds; }, "DA", true},
        {"the same later in the deal: the choice stands",
         {"2.432.432.AK", "3.765.765.76543", "", 4, {3, kHearts, false}},
         [] { FiveCdSuit = kDiamonds; }, "C3", false},
        {"the marked plan suit of partner's A-Q-10 five, the king under the bidder: the top card",
         {"J2.432.432.543", "AQT43.765.765.7", "", 3, {3, kHearts, false}}, MarkedPlanUnderBidder, "SJ", true},
        {"the same plan suit, the leader since void in it: the choice stands",
         {".432.432.543", "AQT43.765.765.7", "", 3, {3, kHearts, false}},
         [] { MarkedPlanUnderBidder(); BidHand[kSpades][1].Rank = kJack; }, "C3", false},
        {"trick 2, partner's queen over a noted six-card fit: the choice dropped",
         {"2.432.432.543", "3.765.Q65.7654", "..KJT.", 1, {3, kHearts, false}},
         [] { SuitMemo = kClubs; CurSuit = kClubs; }, "none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Place(c.Pos);
        CurSuit = kHearts;
        c.Extra();
        ChosenSuit = kClubs;
        ChosenCardIdx = 2;
        bool done = true;
        TFurtherNTLeadFrame f;
        f.Partner = 1;
        f.CardsPlayed = c.Pos.CardsPlayed;
        f.PrevSuit = c.Pos.PrevSuit;
        EXPECT_EQ(ReviseExtraLeadChoice(done, f), c.GoesOn);
        EXPECT_EQ(ChosenLeadOf(3, done), c.Want);
    }
}

// The memo's suit of seven or more, ace and king dealt, the queen out and
// the jack and ten seen, becomes the plan suit and the later lead rules
// take the lead over.
TEST(FurtherNTLeadRules, MemoSuitBecomesThePlan)
{
    Place({"2.AT32.432.543", "3.K654.765.765", ".J..", 3, {3, kHearts, false}});
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    bool done = true;
    TFurtherNTLeadFrame f;
    f.Partner = 1;
    f.CardsPlayed = 3;
    f.PrevSuit = kClubs;
    EXPECT_TRUE(ReviseExtraLeadChoice(done, f));
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);

    // Partner the dummy with six of its long suit under South's A-K-x and no
    // master outside: the long suit becomes the plan.
    Place({"2.432.AK2.543", "3.765.765432.7", "", 3, {3, kHearts, false}});
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    done = true;
    EXPECT_TRUE(ReviseExtraLeadChoice(done, f));
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);

    // Three notrump with no spare trick: the opening suit down to four with
    // its ace out and the plan suit the five-card suit: the declaring lead
    // plan is dropped for the finesse toward partner.
    Place({"2.432.32.Q2", "3.765.54.A3", "..KQJT.", 3, {3, kHearts, false}});
    OpeningLd.Suit = kClubs;
    PlanSuits[0] = FiveCdSuit = kDiamonds;
    LeadPlan.DeclSuit = kHearts;
    LeadPlan.DeclSeat = 3;
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    done = true;
    EXPECT_TRUE(ReviseExtraLeadChoice(done, f));
    EXPECT_NE(LeadPlan.DeclSuit, kHearts);  // the later rules may record a plan of their own
    EXPECT_NE(ChosenLeadOf(3, done), "none");
    OpeningLd = TOpeningLdRec{};

    // The seven-card suit led low toward partner is for partner to lead on.
    Place({"2.432.K9432.543", "3.765.AT.7654", "", 3, {3, kHearts, false}});
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    done = true;
    EXPECT_TRUE(ReviseExtraLeadChoice(done, f));
    EXPECT_EQ(FollowUpLead.Suit, kClubs);
    EXPECT_EQ(FollowUpLead.Seat, 1);

    // Partner's A-K-x under South's J-x-x in the long fit, West the first
    // bidder: the memo's suit is the plan, partner's other master the lead
    // plan, and the low card goes in the plan suit; South holds only two
    // cards there, so its lowest is the card.
    Place({"2.AT.J32.543", "3.K5432.AK4.A", ".J..", 3, {3, kHearts, false}});
    Auction.FirstBidEW = {'1', 'd', 'W'};
    LongFitSuit = kClubs;
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    done = true;
    EXPECT_TRUE(ReviseExtraLeadChoice(done, f));
    EXPECT_EQ(ChosenLeadOf(3, done), "HT");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(LeadPlan.DeclSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);

    // With the ten still out the choice stands.
    Place({"2.A832.432.543", "3.K654.765.765", ".J..", 3, {3, kHearts, false}});
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    done = true;
    EXPECT_FALSE(ReviseExtraLeadChoice(done, f));
    EXPECT_EQ(ChosenLeadOf(3, done), "C3");
    EXPECT_EQ(PlanSuits[0], 0);
}
