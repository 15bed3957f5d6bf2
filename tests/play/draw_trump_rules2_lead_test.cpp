// The trump-drawing chain's blocks called directly: the second half's first
// block and the rules after it, with its two tests of the pair of suits and
// the follow-up, and the first half's opening rules. South declares spades
// and is on lead; North is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Plans {
    bool TrumpsMarked = false;  // the spades carry the side's long-suit mark
    bool Keep = false;          // PlanKeepF
    bool Transfer = false;      // TransferDoneF
    i32 PlanSuit = 0;           // PlanSuits[0]
    bool Solid = false;         // SolidTrumps
};

void SouthOnLead(const char* call, const char* south, const char* north, const char* played, const Plans& p)
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    TrumpsPlayedEW = PlayedCountOf(kSpades);  // the trumps gone, as the trick loop counts them
    PlanSuits = {};
    PlanSuits[0] = p.PlanSuit;
    PlanKeepF = p.Keep;
    TransferDoneF = p.Transfer;
    PlanActiveF = PlanHoldF = LdToPartnerF = false;
    FinesseSuit = 0;
    SolidTrumps = p.Solid;
    TrickMargin = 0;
    LeadPlan = TLeadPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    WinnerMemo = TWinnerMemoRec{};
    LongSuitMarksNS.Any = p.TrumpsMarked;
    LongSuitMarksNS.Suits[kSpades].Marked = p.TrumpsMarked;
    ChosenSuit = ChosenCardIdx = 0;
}

std::string SecondHalfLead()
{
    TDrawTrumpFacts facts;
    bool decided = false;
    DrawTrumps2OpeningRules(decided, facts);
    return ChosenLeadOf(kSouth, decided);
}

} // namespace

TEST(DrawTrumpsSecondHalf, EachRuleOnItsHolding)
{
    const Plans markedKeep{true, true, true, kHearts, false};
    const Plans marked{true, false, false, 0, false};
    const Plans solid{false, false, false, 0, true};
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        Plans P;
        const char* Expected;
    } cases[] = {
        // The last card of the planned suit while partner ruffs it out.
        {"cash the last heart of the plan", "4s", "Q.A.432.432", "A..5432.5432", "KJT98765.KQJT987", markedKeep, "HA"},
        {"no transfer done", "4s", "Q.A.432.432", "A..5432.5432", "KJT98765.KQJT987", {true, true, false, kHearts, false}, "none"},
        {"the leader holds two of the plan", "4s", "Q.A2.432.43", "A..5432.5432", "KJT98765.KQJT98", markedKeep, "none"},
        {"the trumps not the side's long suit", "4s", "Q.A.432.432", "A..5432.5432", "KJT98765.KQJT987", {false, true, true, kHearts, false}, "none"},
        // The top of a master trump touching partner's top trump.
        {"A-Q opposite the king, eleven trumps seen", "4s", "AQ.432.432.432", "K2.765.765.765", "JT98765", marked, "SA"},
        {"partner's top trump the jack", "4s", "AQ.432.432.432", "J2.765.765.765", "T987654", marked, "none"},
        {"ten trumps seen", "4s", "AQ.432.432.432", "K2.765.765.765", "JT9876", marked, "none"},
        // Partner's ruff of its singleton planned, the lead to its entry.
        {"low heart to partner's ace, diamonds planned", "4s", "A.8765.8765.", "KQJ5432.A.2.5", "", solid, "H5"},
        {"partner's singleton the ace", "4s", "A.8765.8765.", "KQJ5432.A.2.A", "", solid, "none"},
        {"partner's third trump below the jack", "4s", "A.8765.8765.", "KQT5432.A.2.5", "", solid, "none"},
        // Game: low in a long shared suit the side does not control.
        {"low from T-9-8-7 opposite 6-5-4-3", "4s", "AKJ2.T987.32.A2", "Q543.6543.AK.3", "", solid, "H7"},
        {"a part score", "3s", "AKJ2.T987.32.A2", "Q543.6543.AK.3", "", solid, "none"},
        {"partner holds three hearts", "4s", "AKJ2.T987.32.A2", "Q543.654.AK.32", "", solid, "none"},
        {"partner's hearts headed by the jack", "4s", "AKJ2.T987.32.A2", "Q543.J543.AK.3", "", solid, "none"},
        {"the trumps not solid", "4s", "AKJ2.T987.32.A2", "Q543.6543.AK.3", "", {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.P);
        EXPECT_EQ(SecondHalfLead(), c.Expected);
    }
}

TEST(DrawTrumpsSecondHalf, PartnersRuffPlannedInTheSingletonSuitNotTheEntrySuit)
{
    SouthOnLead("4s", "A.8765.8765.", "KQJ5432.A.2.5", "", {false, false, false, 0, true});
    PlanHoldF = true;
    EXPECT_EQ(SecondHalfLead(), "H5");
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    EXPECT_EQ(LeadPlan.DeclSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
}

TEST(DrawTrumpsSecondHalf, GameLeadInTheSharedSuitSetsItsPlan)
{
    SouthOnLead("4s", "AKJ2.T987.32.A2", "Q543.6543.AK.3", "", {false, false, false, 0, true});
    PlanHoldF = true;
    EXPECT_EQ(SecondHalfLead(), "H7");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
}

TEST(DrawTrumpsSecondHalf, EntryFactsAndCursors)
{
    SouthOnLead("4s", "AQ.432.432.432", "K2.765.765.765", "JT98765", {});
    LeadCard.Suit = kClubs;
    TDrawTrumpFacts facts;
    bool decided = false;
    DrawTrumps2OpeningRules(decided, facts);
    EXPECT_FALSE(decided);
    EXPECT_EQ(facts.Trumps, kSpades);
    EXPECT_EQ(facts.LedSuit, kClubs);
    EXPECT_EQ(facts.Partner, kNorth);
    EXPECT_TRUE(facts.IsDecl);
    EXPECT_TRUE(facts.MoreTrumps);
    EXPECT_EQ(ChosenSuit, kSpades);  // every rule failed: the chain stays on the trumps
}

TEST(DrawTrumpsSecondHalf, PairSideSuitHasWinner)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 A, B;
        bool Want;
    } cases[] = {
        {"the leader's ace of hearts, the trumps first of the pair", "A2.A32..", "K3.54..", kSpades, kHearts, true},
        {"partner's ace of hearts, hearts first", "A2.K32..", "K3.A4..", kHearts, kSpades, true},
        {"neither holds the hearts' master", "A2.K32..", "K3.Q4..", kHearts, kSpades, false},
        {"the trumps first: the second suit is read", "A2.K32..", "K3.Q4..", kSpades, kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", {});
        TDrawTrumpFacts facts;
        facts.Trumps = kSpades;
        facts.Partner = kNorth;
        facts.PairA = c.A;
        facts.PairB = c.B;
        CurSuit = kDiamonds;
        EXPECT_EQ(PairSideSuitHasWinner(facts), c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(DrawTrumpsSecondHalf, FollowUpFromVoid)
{
    // South is void in hearts where partner's A-x-x wins; partner's only
    // diamond is low beside South's low diamonds; clubs are the side's A-K
    // without the queen.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 CardsPlayed;
        bool Want;
    } cases[] = {
        {"trick 2, every test holds", "QJ32..A432.8765", "K654.A87.K765.9", 1, true},
        {"trick 3", "QJ32..A432.8765", "K654.A87.K765.9", 2, false},
        {"partner holds two hearts", "QJ32..A432.8765", "K654.A8.K765.92", 1, false},
        {"partner's diamond the king", "QJ32..A432.8765", "K654.A87.K765.K", 1, false},
        {"the side holds the club queen", "QJ32..AQ32.8765", "K654.A87.K765.9", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", {});
        TDrawTrumpFacts facts;
        facts.Trumps = kSpades;
        facts.Partner = kNorth;
        facts.CardsPlayed = c.CardsPlayed;
        ChosenSuit = kSpades;
        EXPECT_EQ(FollowUpFromVoid(facts), c.Want);
        EXPECT_EQ(FollowUpLead.Suit, c.Want ? kClubs : 0);
        EXPECT_EQ(FollowUpLead.Seat, c.Want ? kSouth : 0);
    }
}

// The first half's opening block, called directly: the trumps marked as the
// side's long suit, South on lead.
TEST(DrawTrumpOpeningRules, MainRulesEachOnItsHolding)
{
    const auto basic = Prefs.Basic;
    const auto advanced = Prefs.Advanced;
    Prefs.Basic = 0;
    Prefs.Advanced = 0;
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Tricks;
        bool HeartsLong;
        const char* Expected;
    } cases[] = {
        // The last trump out, partner void in trumps beside the long hearts:
        // the top trump draws it.
        {"one trump out, partner short beside the hearts: the ace", "A2.AKQ54.43.2", ".J2.3.", "KQJT987654", 3, true, "SA"},
        {"the hearts not the side's long suit", "A2.AKQ54.43.2", ".J2.3.", "KQJT987654", 3, false, "none"},
        // Late in the hand, one low trump out: partner ruffs the clubs.
        {"trick 9, partner void in clubs with trumps: the low club", "Q2.5.4.5432", "KJ4.AK32..876", "AT98765", 8, false, "C4"},
        {"trick 8: too early", "Q2.5.4.5432", "KJ4.AK32..876", "AT98765", 7, false, "none"},
        // Not this rule; the later rules lead the plan's top card.
        {"partner with one trump", "Q2.5.4.5432", "K.AK32..8764", "AJT987653", 8, false, "SQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, c.Played, {true, false, false, 0, false});
        for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = c.Tricks;
        LongSuitMarksNS.Suits[kHearts].Marked = c.HeartsLong;
        TDrawTrumpFacts facts;
        bool decided = false;
        DrawTrumpOpeningRules(decided, facts);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
    Prefs.Basic = basic;
    Prefs.Advanced = advanced;
}

TEST(DrawTrumpOpeningRules, PlanMovesToTrumpsWhenThePlanSuitIsNearlyPlayed)
{
    // Nine solid trumps, a running plan in hearts with eight hearts gone and
    // fewer than three trumps played: the plan becomes the trumps.
    struct Case {
        const char* Name;
        const char* Played;
        bool Moves;
    } cases[] = {
        {"eight hearts gone", ".AKQJT987..", true},
        {"seven hearts gone", ".AKQJT98..", false},
        {"three trumps gone as well", "432.AKQJT987..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", "AKQJ5.65.432.", "T987.4.765.32", c.Played, {true, false, false, kHearts, true});
        PlanActiveF = true;
        TDrawTrumpFacts facts;
        bool decided = false;
        DrawTrumpOpeningRules(decided, facts);
        EXPECT_EQ(PlanSuits[0], c.Moves ? kSpades : kHearts);
        EXPECT_EQ(PlanActiveF, !c.Moves);
    }
}

TEST(DrawTrumpsSecondHalf, ReachedThroughTheChainsHandOver)
{
    // The first half decides nothing here (the trumps are not marked long),
    // so the chain hands over to the second half, whose game rule leads low
    // in the long shared hearts.
    SouthOnLead("4s", "AKJ2.T987.32.A2", "Q543.6543.AK.3", "", {false, false, false, 0, true});
    SavedSeat = kSouth;
    bool decided = false;
    DrawTrumpRules(decided);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "H7");
    EXPECT_EQ(PlanSuits[0], kHearts);
}
