// The mid-play lead rules for the acting seat's second long suit and
// partner's two suits, and the block for the opponents' last two trumps.
// North declares and is on lead after the side has won every trick; South
// is the dummy. Each group is called directly, after the entry values are
// taken as the cascade takes them, so the rule under test decides alone.
#include <gtest/gtest.h>

#include <string>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/second_partner_singleton_suit.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The last trick was North's ace of clubs; the opponents' `trumpsGone`
// highest trumps are gone. East holds `east`.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone,
                 const std::string& east = "...")
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, kClubs, false);
}

void MarkTrumpsLong() { LongSuitMarksNS.Suits[DealState.TrumpSuit].Marked = true; }

struct Outcome {
    std::string Card;
    MidStep Step;
};

Outcome RunSecondLongSuitGroup()
{
    bool done = false;
    const TMidLeadFacts f = TakeMidLeadFacts();
    const MidStep step = MidSecondLongSuitRules(done, f);
    return {NorthChoice(done), step};
}

Outcome RunTwoTrumpsBlock()
{
    bool done = false;
    const TMidLeadFacts f = TakeMidLeadFacts();
    const MidStep step = MidTwoTrumpsOutRules(done, f);
    return {NorthChoice(done), step};
}

// The block's later alternatives, from the suit the earlier ones leave.
Outcome RunTwoTrumpsLater(i32 curSuit)
{
    bool done = false;
    const TMidLeadFacts f = TakeMidLeadFacts();
    CurSuit = curSuit;
    const MidStep step = MidTwoTrumpsOutLaterRules(done, f);
    return {NorthChoice(done), step};
}

} // namespace

// North dealt five spades and five hearts: hearts become the side's plan,
// unless they are trumps, the contract is a slam, North's A-Q sits over
// partner's hearts without the king, or the defenders opened hearts while
// trumps are still out (with trumps drawn the later-lead rules take that
// plan as it stands); at the Basic level no plan is made.
TEST(MidSecondLongSuitLeads, SecondSuitPlanKeptOrDropped)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        i32 Opening;
        i32 TrumpsGone;
        bool Basic;
        i32 Plan;
        const char* Want;  // the lead: the later rules lead a kept plan suit
    } cases[] = {
        {"A-Q over partner's king: hearts kept", "4s", "AK432.AQ987.2.32", "QJ6.K32.AQJ54.54", 0, 0, false, kHearts, "HA"},
        {"the plan would be the trump suit", "4h", "AK432.KQ987.2.32", "QJ6.J32.AKQ54.54", 0, 0, false, 0, "none"},
        {"a slam", "6s", "AK432.AQ987.2.32", "QJ6.K32.AQJ54.54", 0, 0, false, 0, "none"},
        {"A-Q over partner's jack", "4s", "AK432.AQ987.2.32", "QJ6.J32.AKQ54.54", 0, 0, false, 0, "none"},
        {"the defenders opened hearts", "4s", "AK432.AQ987.2.32", "QJ6.K32.AQJ54.54", kHearts, 0, false, 0, "none"},
        {"the defenders opened hearts, trumps drawn: kept for the later leads", "4s", "AK432.AQ987.2.32",
         "QJ6.K32.AQJ54.54", kHearts, 5, false, kHearts, "H7"},
        {"the Basic level", "4s", "AK432.AQ987.2.32", "QJ6.K32.AQJ54.54", 0, 0, true, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 3, c.North, c.South, c.TrumpsGone);
        OpeningLd.Suit = c.Opening;
        Prefs.Basic = c.Basic ? 1 : 0;
        const Outcome o = RunSecondLongSuitGroup();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(PlanSuits[0], c.Plan);
    }
}

// Trumps drawn, partner down to trumps and hearts headed K-Q or K-J with the
// ace out: North's low heart toward partner, the finesse noted in hearts.
TEST(MidSecondLongSuitLeads, LowTowardPartnersKingInItsLastSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
        i32 Finesse;
    } cases[] = {
        {"K-Q on top", "J542.KQ9876..", "H2", kHearts},
        {"K-J on top", "J542.KJ9876..", "H2", kHearts},
        {"K-10 on top: no finesse", "J542.KT9876..", "none", 0},
        {"partner holds a third suit", "J542.KQ987.6.", "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "Q3.32.432.432", c.South, 7);
        const Outcome o = RunSecondLongSuitGroup();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
}

// North down to trumps and six good hearts, partner void in hearts with
// lower trumps, the trumps marked long and the defenders' trumps below the
// jack: the ace of hearts, and hearts become the active plan.
TEST(MidSecondLongSuitLeads, LongSuitWithTheTrumpsOpposite)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        bool Marked;
        const char* Want;
    } cases[] = {
        {"six hearts to the ten fourth", "KQ2.AKQT98..", "J43..7654.5432", "...", true, "HA"},
        {"the trumps not marked long", "KQ2.AKQT98..", "J43..7654.5432", "...", false, "none"},
        {"partner holds a heart", "KQ2.AKQT98..", "J43.2.765.5432", "...", true, "none"},
        {"the fourth heart the nine", "KQ2.AKQ982..", "J43..7654.5432", "...", true, "none"},
        {"a defender keeps the trump jack", "KQ2.AKQT98..", "543..7654.J32", "J...", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, c.South, 2, c.East);
        if (c.Marked) MarkTrumpsLong();
        const Outcome o = RunSecondLongSuitGroup();
        EXPECT_EQ(o.Card, c.Want);
        if (o.Card != "none") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}

// The gate after the group: a decided lead, a slam, or a part-score with
// solid trumps marked long passes the two-trump block and the revising
// rules over; a game with trumps out, or trumps drawn, goes on to them.
TEST(MidSecondLongSuitLeads, GateBeforeTheTwoTrumpBlock)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        i32 TrumpsGone;
        bool Marked;
        MidStep Want;
    } cases[] = {
        {"a game with trumps out", "4s", "AKQ2.5432.32.32", 0, false, MidStep::Next},
        {"trumps drawn", "4s", "AKQ2.5432.32.32", 5, false, MidStep::Next},
        {"a slam", "6s", "AKQ2.5432.32.32", 0, false, MidStep::ToClosing},
        {"a part-score", "2s", "AKQ2.5432.32.32", 0, false, MidStep::Next},
        {"a part-score, solid trumps marked long", "2s", "AKQ2.5432.32.32", 0, true, MidStep::ToClosing},
        {"a part-score, trumps marked long without the ace", "2s", "KQJ2.5432.32.32", 0, true, MidStep::Next},
        {"a lead decided in the group", "4s", "KQ2.AKQT98..", 2, true, MidStep::ToClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool longHearts = std::string(c.North).find("AKQT98") != std::string::npos;
        NorthToLead(c.Contract, 3, c.North, longHearts ? "J43..7654.5432" : "6543.AK6.654.54", c.TrumpsGone);
        if (c.Marked) MarkTrumpsLong();
        EXPECT_EQ(RunSecondLongSuitGroup().Step, c.Want);
    }
}

// Partner's second singleton beside its last side singleton; the trump suit
// counts for the second, not for the first.
TEST(MidSecondLongSuitLeads, PartnersSecondSingleton)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Want;
        i32 Chosen;
    } cases[] = {
        {"singletons in hearts and clubs", "AK6543.5.4.65432", kHearts, kClubs},
        {"a singleton trump beside a singleton heart", "A.5.765432.76543", kSpades, kHearts},
        {"one side singleton only", "AK6.5.65432.6543", 0, kHearts},
        {"a singleton trump only", "A.65.7654.765432", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 0, "QJT.QJT.QJT.QJT", c.South, 0);
        ChosenSuit = 0;
        EXPECT_EQ(SecondPartnerSingletonSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Chosen);
    }
}

// The opponents down to two low trumps: North's single heart of the active
// plan, partner void there with the top trump, goes for the ruff (the first
// card, North holding other suits too) and ends the block. With the plan
// held nothing in the block's first part leads; with three trumps out, or
// all gone, the block is passed.
TEST(MidTwoTrumpsOutLeads, EntryAndThePlanSingletonForPartnersRuff)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        bool Held;
        const char* Want;
        MidStep Step;
    } cases[] = {
        {"two low trumps out", 4, false, "H5", MidStep::ToClosing},
        {"the plan held", 4, true, "none", MidStep::Next},
        {"three trumps out", 3, false, "none", MidStep::ToRuffRules},
        {"all trumps gone", 6, false, "none", MidStep::ToRuffRules},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQ2.5.6543.6543", "AJ43..AKQJ.AKQ", c.TrumpsGone);
        PlanSuits[0] = kHearts;
        PlanActiveF = true;
        PlanHoldF = c.Held;
        const Outcome o = RunTwoTrumpsBlock();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(o.Step, c.Step);
    }
}

// North won the last trick with a trump and the memo is flagged: a low card
// to partner's entry (the hearts), and the finesse is noted in trumps, not
// in the suit led.
TEST(MidTwoTrumpsOutLeads, PartnersEntryAfterATrumpWinNotesTheTrumpFinesse)
{
    struct Case {
        const char* Name;
        i32 Winner;
        bool Flag;
        const char* Want;
        i32 Finesse;
    } cases[] = {
        {"North's flagged trump win", kNorth, true, "H2", kSpades},
        {"the memo not flagged", kNorth, false, "none", 0},
        {"partner won the trick", kSouth, true, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQ2.5432.432.32", "AJ43.AK.765.654", 4);
        WinnerMemo = TWinnerMemoRec{c.Winner, kSpades, c.Flag};
        const Outcome o = RunTwoTrumpsBlock();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
}

// The block's later alternatives: North's master in the suit the earlier
// ones left brings out its top trump, unless partner's winner there is a
// singleton beside North's length; the last word is the low-or-top card of
// that suit. Every outcome ends the block.
TEST(MidTwoTrumpsOutLeads, MasterTrumpOrTheLastLowOrTop)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 CurSuit;
        const char* Want;
    } cases[] = {
        {"the master trump", "AK2.5432.432.32", "43.AK.765.6543", kSpades, "SA"},
        {"the heart master: the top trump", "K2.AK32.432.32", "A43.5.765.6543", kHearts, "SK"},
        {"partner's singleton heart winner: a heart", "K2.A32.432.32", "A43.K.765.6543", kHearts, "H2"},
        {"no master: the low trump", "Q2.5432.432.32", "AK43.A.765.654", kSpades, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, c.South, 4);
        const Outcome o = RunTwoTrumpsLater(c.CurSuit);
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(o.Step, MidStep::ToClosing);
    }
}

// In a grand slam, North out of trumps with the defenders' last small trump
// able to beat it: a low card to partner's entry. With the plan kept late in
// the hand and North down to two suits, the entry suit gives way to the
// other when it is the longer together and partner holds the master there;
// otherwise the low card of the entry suit stands. North's king of clubs
// under partner's ace is the second way in the rule asks for.
TEST(MidSecondLongSuitLeads, PartnersEntryWithOneTrumpOut)
{
    struct Case {
        const char* Name;
        const char* North;
        bool PlanKept;
        const char* Want;
    } cases[] = {
        {"hearts longer together: over to partner's club master", ".5432.K3.", true, "C3"},
        {"equal lengths together: the heart stays", ".432.K32.", true, "H2"},
        {"no plan kept: the heart stays", ".5432.K3.", false, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("7s", 7, c.North, "A2.AK.A2.", 10);
        PlanKeepF = c.PlanKept;
        EXPECT_EQ(RunSecondLongSuitGroup().Card, c.Want);
    }
}

// North's marked lead plan in hearts, partner void there and down to trumps
// and diamonds: North's lowest heart. With no heart left in North's hand the
// plan names no card, and the master trump is led instead.
TEST(MidTwoTrumpsOutLeads, LeadPlanContinuedOnlyWithACardOfIt)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"hearts in hand", "AK2.32.5432.", "H2"},
        {"no heart left", "AK2..65432.", "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, "QJ43...AKQ", 4);
        SetDeclarerLeadPlan(kNorth, kHearts, true);
        EXPECT_EQ(RunTwoTrumpsLater(kSpades).Card, c.Want);
    }
}

// Nine trumps, partner down to trumps and hearts, North's single heart the
// ace: with eight hearts gone trumps become the held plan for the later-lead
// rules; with fewer gone the ace itself is led.
TEST(MidTwoTrumpsOutLeads, PlanTrumpsOrTheSingleCardBesidePartnersSuit)
{
    struct Case {
        const char* Name;
        const char* Played;
        bool PlanTrumps;
        const char* Want;
    } cases[] = {
        {"eight hearts gone", "T9.QJT98543..", true, ""},
        {"seven hearts gone", "T9.QJT9854..", false, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQ432.A.765.765", "AJ65.K7..", 2);
        SetPlayed(c.Played, kEast);
        const Outcome o = RunTwoTrumpsBlock();
        EXPECT_EQ(o.Step, MidStep::ToClosing);
        if (c.PlanTrumps) {
            EXPECT_EQ(PlanSuits[0], kSpades);
            EXPECT_TRUE(PlanHoldF);
            EXPECT_TRUE(PlanActiveF);
        } else {
            EXPECT_EQ(o.Card, c.Want);
            EXPECT_EQ(PlanSuits[0], 0);
        }
    }
}

// North was dealt K-9-8-2 of nine trumps and led the king; the right-hand
// opponent dropped the queen second under the left-hand opponent's weak
// jump overcall, the jack still out: North's top trump, and the finesse is
// noted in trumps. The queen from the left-hand opponent, or no weak jump
// overcall, leaves the last word: the low trump.
TEST(MidTwoTrumpsOutLeads, TopTrumpAgainstAWeakJumpOvercall)
{
    struct Case {
        const char* Name;
        i32 QueenBy;
        WideChar Overcaller;
        const char* Want;
        i32 Finesse;
    } cases[] = {
        {"the right-hand opponent's queen", kWest, 'E', "S9", kSpades},
        {"the left-hand opponent's queen", kEast, 'E', "S2", 0},
        {"no weak jump overcall", kWest, ' ', "S2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "982.5432.432.32", "AT765.A.765.654", 0);
        SetPlayed("KQ43...", kEast);
        PlayedCards[kSpades][1].Seat = kNorth;
        PlayedCards[kSpades][2].Seat = c.QueenBy;
        // As dealt: North's king was its top trump, nine trumps together.
        BidHand[kSpades] = {};
        const i32 dealt[] = {kKing, kNine, kEight, kTwo};
        for (i32 k = 1; k <= 4; ++k) BidHand[kSpades][k] = TCardRec{dealt[k - 1], kSpades};
        SideTrumpLen = 9;
        WinnerMemo = TWinnerMemoRec{};
        WeakJumpOvercaller = c.Overcaller;
        const Outcome o = RunTwoTrumpsLater(kSpades);
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
    WeakJumpOvercaller = ' ';
}
