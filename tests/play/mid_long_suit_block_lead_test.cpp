// The mid-play cascade's rules around dummy's long suit, the declaring
// side's long-suit block and the first group's closing rules, with the
// finders they call. North declares spades and is on lead after the side
// has won every trick; South is the dummy. The long-suit marks come from
// the start of play's analysis of the hands.
#include <gtest/gtest.h>

#include <string>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_and_split_honour_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/mid_group_blocks.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead after `tricks` tricks (the last North's ace of clubs), the
// opponents' `trumpsGone` highest trumps gone, the side's long suits marked
// as the start of play marks them, CurSuit on `cur`.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone,
                 i32 cur)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kClubs, false);
    {
        CursorScope keep(CurSeat);
        CurSeat = kNorth;
        MarkEstablishableSuits();
    }
    WinnerMemo = TWinnerMemoRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    CurSuit = cur;
}

} // namespace

// The side suit to ruff in partner's hand with one way across, the side
// suit whose ace, king and queen the hands split, and the trick-winner memo
// read with the trumps all out.
TEST(MidLongSuitBlockLeads, RuffSplitHonourAndWinnerMemoFinders)
{
    struct Case {
        const char* Name;
        bool (*Finder)();
        const char* North;
        const char* South;
        i32 TrumpsGone;
        bool Want;
        i32 Chosen;
    } cases[] = {
        {"hearts void opposite K-Q-J, one entry in clubs", FindRuffSuitOneEntry, "987.KQJ.A2.65432",
         "AKQ65..543.KQJT9", 0, true, kHearts},
        {"the third heart low", FindRuffSuitOneEntry, "987.KQ2.A2.65432", "AKQ65..543.KQJT9", 0, false, 0},
        {"a second entry: partner's diamond ace over North's king", FindRuffSuitOneEntry, "987.KQJ.A2.K6543",
         "AKQ65..543.AQJT9", 0, false, 0},
        {"partner's diamond ace not touching North's top", FindRuffSuitOneEntry, "987.KQJ.A2.65432",
         "AKQ65..543.AQJT9", 0, true, kHearts},
        {"no entry: the club ace gone to partner", FindRuffSuitOneEntry, "987.KQJ.32.65432", "AKQ65..A54.KQJT9", 0,
         false, 0},
        {"partner's A-Q over North's king", FindSplitAKQSuit, "AKQ5.K32.432.432", "7654.AQ4.765.765", 0, true,
         kHearts},
        {"North's A-Q over partner's king", FindSplitAKQSuit, "AKQ5.432.AQ2.432", "7654.765.K65.765", 0, true,
         kClubs},
        {"the trumps split: passed over", FindSplitAKQSuit, "AQ5.K432.432.432", "K764.765.765.765", 0, false, 0},
        {"partner's ace without the queen", FindSplitAKQSuit, "AKQ5.K32.432.432", "7654.AJ4.765.765", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, c.North, c.South, c.TrumpsGone, kDiamonds);
        ChosenSuit = 0;
        EXPECT_EQ(c.Finder(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Chosen);
        EXPECT_EQ(CurSuit, kDiamonds) << "the finder leaves CurSuit where it was";
    }
    // The memo's suit counts only once every trump is out.
    struct MemoCase {
        const char* Name;
        i32 TrumpsGone;
        i32 MemoSuit;
        bool Want;
    } memo[] = {
        {"the trumps out, the memo on the current suit", 5, kHearts, true},
        {"the memo on another suit", 5, kClubs, false},
        {"a trump still out", 4, kHearts, false},
    };
    for (const MemoCase& c : memo) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 5, "AKQ5.K32.432.432", "7654.AQ4.765.765", c.TrumpsGone, kHearts);
        WinnerMemo.Suit = c.MemoSuit;
        EXPECT_EQ(TrumpsKnownAndWinnerSuit(), c.Want);
    }
}

// Low trumps in the first tricks with the trumps the side's long suit and
// partner void in hearts: North's king of hearts for the ruff, with the club
// ace as the one way across.
TEST(MidLongSuitBlockLeads, TopOfSuitToRuffWithOneEntry)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Tricks;
        i32 Cur;
        bool Want;
    } cases[] = {
        {"trumps current, nine-high trumps", "987.KQJ.A2.65432", 2, kSpades, true},
        {"a ten of trumps", "T87.KQJ.A2.65432", 2, kSpades, false},
        {"past the fifth trick", "987.KQJ.A2.65432", 5, kSpades, false},
        {"clubs current", "987.KQJ.A2.65432", 2, kClubs, false},
        {"the third heart low", "987.KQ2.A2.65432", 2, kSpades, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.Tricks, c.North, "AKQ65..543.KQJT9", 0, c.Cur);
        bool done = false;
        MidDummyLongSuitRules(done, TakeMidLeadFacts());
        EXPECT_EQ(NorthChoice(done) == "HK", c.Want) << NorthChoice(done);
    }
}

// Eight trumps at the first trick, North dealt the queen third, partner as
// long in the side's long hearts and void in clubs: North's low club for
// the ruff, planned from North's hand; the rest of the first group's side
// rules are passed over.
TEST(MidLongSuitBlockLeads, LowInPartnersVoidAtTheFirstTrick)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Tricks;
        bool Want;
    } cases[] = {
        {"the first trick", "AKQ2.AKJ32.2.432", 1, true},
        {"the second trick", "AKQ2.AKJ32.2.432", 2, false},
        {"the queen of trumps second", "AQ2.AKJ32.2.5432", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.Tricks, c.North, "8765.Q98765..AKQ", 0, kClubs);
        bool done = false;
        MidDummyLongSuitRules(done, TakeMidLeadFacts());
        const bool planned = LeadPlan.DeclSuit == kClubs && LeadPlan.DeclSeat == kNorth && PlanSuits[0] == kClubs;
        EXPECT_EQ(NorthChoice(done) == "C2" && planned, c.Want) << NorthChoice(done);
    }
}

// Inside the long-suit block: A-Q-10 of nine trumps with the king and jack
// out and the strong hearts fresh: the ace, ruffs planned.
TEST(MidLongSuitBlockLeads, TopTrumpOverTheKingAndJack)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"the king and jack out", "9876.QJ543.A4.65", true},
        {"the jack with partner", "J876.Q9543.A4.65", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "AQT32.AK2.32.432", c.South, 0, kSpades);
        StrongSideSuit = kHearts;
        bool done = false;
        MidDummyLongSuitRules(done, TakeMidLeadFacts());
        EXPECT_EQ(NorthChoice(done) == "SA" && RuffPlanF && PlanHoldF && PlanSuits[0] == kSpades, c.Want)
            << NorthChoice(done);
    }
}

// A game on seven solid trumps, both hands void in diamonds: North's lowest
// card of the side's long hearts toward partner's queen second with the ace
// out, the suit planned from partner's hand.
TEST(MidLongSuitBlockLeads, LowTowardPartnersQueenWithTheAceOut)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"partner's K-Q", "J987.KQ876.7654.", true},
        {"partner's K-J", "J987.KJ876.7654.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "AKQ.J5432.AKQ32.", c.South, 0, kClubs);
        StrongSideSuit = kClubs;
        SolidTrumps = true;
        bool done = false;
        LongSuitBlockGameSlamRules(done, TakeMidLeadFacts());
        const bool planned = LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth && !LeadPlan.DeclMark;
        EXPECT_EQ(NorthChoice(done) == "H2" && planned, c.Want) << NorthChoice(done);
    }
}

// The first group's closing rules: a lead toward partner's void in a suit
// nobody has shown out of; otherwise the suit that won the trick is current.
TEST(MidLongSuitBlockLeads, ClosingRulesTowardPartnersVoid)
{
    struct Case {
        const char* Name;
        bool EastOut;
        bool Want;
        i32 CurAfter;
    } cases[] = {
        {"nobody out of hearts", false, true, kHearts},
        {"East out of hearts: the suit that won stays", true, false, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "AK2.Q32.5432.432", "QJ543..AK76.8765", 0, kDiamonds);
        ShowedOutOf(kEast, kHearts) = c.EastOut;
        bool done = false;
        MidLongSuitClosingRules(done, TakeMidLeadFacts());
        EXPECT_EQ(done && ChosenSuit == kHearts, c.Want) << NorthChoice(done);
        EXPECT_EQ(CurSuit, c.CurAfter);
    }
}

// Eight trumps with four gone, North's K-J second and third: a low card to
// partner's heart entry, the plan held. A-x-x-x opposite partner's Q-9
// after the right-hand opponent's 1NT: a trump to finesse, recorded as the
// finesse suit.
TEST(MidLongSuitBlockLeads, LowToPartnersEntryAndTrumpFinesse)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        WideChar NotrumpBy;
        const char* Want;
        bool Hold;
        i32 Finesse;
    } cases[] = {
        {"K-J second and third, four trumps gone", "AKJ2.432.432.432", "6543.AKQ.765.765", 4, 'b', "H2", true, 0},
        {"three trumps gone", "AKJ2.432.432.432", "6543.AKQ.765.765", 3, 'b', "none", false, 0},
        {"the ten third", "AKT2.432.432.432", "6543.AKQ.765.765", 4, 'b', "none", false, 0},
        {"1NT on the right: a trump to finesse", "AJ32.5432.32.432", "Q954.AKQJ.765.65", 0, 'W', "S", false,
         kSpades},
        {"1NT on the left", "AJ32.5432.32.432", "Q954.AKQJ.765.65", 0, 'E', "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, c.North, c.South, c.TrumpsGone, kClubs);
        Auction.FirstBidEW = c.NotrumpBy == 'b' ? kEmptyCall : TCallRec{'1', 't', c.NotrumpBy};
        bool done = false;
        MidDummyLongSuitRules(done, TakeMidLeadFacts());
        const std::string got = NorthChoice(done);
        if (std::string(c.Want) == "S") {
            EXPECT_EQ(got[0], 'S') << got;
        } else if (*c.Want != '\0') {
            EXPECT_EQ(got, c.Want);
        }
        EXPECT_EQ(PlanHoldF, c.Hold);
        EXPECT_EQ(FinesseSuit, c.Finesse);
        Auction.FirstBidEW = kEmptyCall;
    }
}

// The block's last step: North out of trumps with partner's top trump a
// winner leads low to partner's entry while another way across remains
// (North's king of clubs under partner's ace).
TEST(MidLongSuitBlockLeads, LastStepLowToPartnersEntry)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Decided;
        const char* Want;
    } cases[] = {
        {"partner's ace of trumps", ".765432.K32.5432", "AKQ2.AKQ.A65.A76", false, "H2"},
        {"partner's trumps topped by the king, the ace out", ".765432.K32.5432", "KQJ2.AKQ.A65.A76", false, "none"},
        {"North still holds a trump", "2.76543.K32.5432", "AKQ3.AKQ.A65.A76", false, "none"},
        {"no other way across", ".765432.432.5432", "AKQ2.AKQ.A65.A76", false, "none"},
        {"already decided: left alone", ".765432.K32.5432", "AKQ2.AKQ.A65.A76", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, c.North, c.South, 0, kClubs);
        bool done = c.Decided;
        ChosenSuit = ChosenCardIdx = 0;
        LongSuitBlockLastRule(done, TakeMidLeadFacts());
        EXPECT_EQ(c.Decided ? std::string(ChosenSuit == 0 ? "none" : "moved") : NorthChoice(done), c.Want);
    }
}
