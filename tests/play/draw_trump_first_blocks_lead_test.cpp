// The trump-drawing chain's first blocks after its opening rules, each called
// as the chain calls it: the safety plays and the leads while the opponents
// hold two trumps or one, and the group toward partner's entry with one
// trump out. South declares spades and is on lead; North is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_honour_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_safety_tests.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Played = "";  // the cards gone, S.H.C.D
    bool WestOut = true;      // the left-hand opponent has shown out of trumps
    bool EastOut = false;
    bool TrumpsMarked = true;  // the trumps carry the side's long-suit mark
    i32 Marked = 0;            // another suit with the mark
    const char* East = "";     // the cards the right-hand opponent holds
    const char* Call = "4s";
};

// The position as the chain's opening block leaves it: the entry facts taken,
// CurSuit and ChosenSuit on the trumps, no plan running.
TDrawTrumpFacts SouthOnLead(const Position& p)
{
    SouthLeadsAsDeclarer(p.Call, p.South, p.North, p.Played, 2);
    PutHandInPlay(kEast, p.East);
    TrumpsPlayedEW = PlayedCountOf(kSpades);
    ShowedOutOf(kWest, kSpades) = p.WestOut;
    ShowedOutOf(kEast, kSpades) = p.EastOut;
    LongSuitMarksNS.Suits[kSpades].Marked = p.TrumpsMarked;
    if (IsSuit(p.Marked)) LongSuitMarksNS.Suits[p.Marked].Marked = true;
    LongSuitMarksNS.Any = p.TrumpsMarked || IsSuit(p.Marked);
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = SolidTrumps = SkipLongFitF = PlanRecFlag = false;
    SafePlayPlan = TSafePlayPlanRec{};
    LeadPlan = TLeadPlanRec{};
    OpeningLd = TOpeningLdRec{};
    FollowUpLead = TFollowUpLeadRec{};
    RuffPlanSuit = 0;
    TDrawTrumpFacts f;
    SideFirstBid(f.SideFirstBid);
    f.MoreTrumps = SideHasMoreTrumps();
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.OppSuit = OppFirstBidSuit();
    CurSuit = ChosenSuit = kSpades;
    ChosenCardIdx = 0;
    return f;
}

struct Outcome {
    std::string Card;
    DrawStep Step;
};

using Block = DrawStep (*)(bool&, TDrawTrumpFacts&);

Outcome RunBlock(const Position& p, Block block = SafetyPlaysTwoTrumpsOut)
{
    TDrawTrumpFacts f = SouthOnLead(p);
    bool decided = false;
    const DrawStep step = block(decided, f);
    return {ChosenLeadOf(kSouth, decided), step};
}

class DrawTrumpSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        advanced_ = Prefs.Advanced;
        Prefs.Advanced = 1;
    }
    // The voids, marks and plans set here are not left to the tests after.
    void TearDown() override
    {
        Prefs.Advanced = advanced_;
        ShowedOut = {};
        LongSuitMarksNS = TLongSuitMarkRec{};
        SafePlayPlan = TSafePlayPlanRec{};
        PlanSuits = {};
        PlanActiveF = PlanHoldF = RuffPlanF = PlanRecFlag = false;
        LeadPlan = TLeadPlanRec{};
        FollowUpLead = TFollowUpLeadRec{};
        RuffPlanSuit = 0;
    }

private:
    decltype(Prefs.Advanced) advanced_{};
};

// A row of a block's table: the position, the card led and the step the
// block ends on.
struct BlockCase {
    const char* Name;
    Position P;
    const char* Expected;
    DrawStep Step;
};

} // namespace

// The opponents hold two trumps, the left-hand one has shown out: the group
// ends with a card, its default the top trump.
TEST_F(DrawTrumpSafety, TwoTrumpsOutGroup)
{
    const BlockCase cases[] = {
        {"nothing better: cash the top trump", {"AK765.432.Q2.432", "432.765.8765.765", "QJT"}, "SA", DrawStep::Convergence},
        {"low heart to partner's ace", {"AK765.432.Q2.432", "432.A65.8765.765", "QJT"}, "H2", DrawStep::Convergence},
        {"the right-hand opponent out as well: no group", {"AK765.432.Q2.432", "432.765.8765.765", "QJT", true, true}, "none", DrawStep::Next},
        {"three trumps out: no group", {"AK765.432.Q2.432", "432.765.8765.765", "QJ"}, "none", DrawStep::Next},
        {"the trumps not the side's long suit", {"AK765.432.Q2.432", "432.765.8765.765", "QJT", true, false, false}, "none", DrawStep::Next},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(c.P);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(o.Step, c.Step);
    }
}

// A long suit split A-K against J-9, the queen out: low toward partner's ace
// with the plan to lead low again, or the top from the leader's A-K.
TEST_F(DrawTrumpSafety, SafetyPlayInSuitSplitAKAgainstJ9)
{
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
        WideChar FirstCard;
        i32 Rounds;
        i32 PlanSuit;
    } cases[] = {
        {"J-9-2 opposite A-K-3: low, twice", {"AK765.J92.Q2.432", "432.AK3.8765.765", "", true, false, true, kHearts}, "H2", 'L', 2, kHearts},
        {"A-K-2 opposite J-9-8: the ace", {"AK765.AK2.Q2.432", "432.J98.8765.765", "", true, false, true, kHearts}, "HA", 'b', 0, kHearts},
        {"the queen played", {"AK765.J92.Q2.432", "432.AK3.8765.765", ".Q", true, false, true, kHearts}, "none", 'b', 0, 0},
        {"the hearts not marked long", {"AK765.J92.Q2.432", "432.AK3.8765.765", "", true, false, true, 0}, "none", 'b', 0, 0},
        {"no opponent out of trumps", {"AK765.J92.Q2.432", "432.AK3.8765.765", "", false, false, true, kHearts}, "none", 'b', 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(c.P);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(SafePlayPlan.Suit, c.PlanSuit);
        EXPECT_EQ(SafePlayPlan.CardA, c.FirstCard);
        EXPECT_EQ(SafePlayPlan.Rounds, c.Rounds);
        if (c.PlanSuit != 0) {
            EXPECT_EQ(SafePlayPlan.Seat, kSouth);
            EXPECT_EQ(o.Step, DrawStep::Convergence);
        }
    }
}

// One trump out and the leader left with trumps and one side suit: the top
// trump, unless partner's top trump wins and partner has a master outside.
TEST_F(DrawTrumpSafety, OneTrumpOutLeaderWithTrumpsAndOneSuit)
{
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
    } cases[] = {
        {"trumps and hearts: the ace of trumps", {"AK765.AQJ32..", "43.654.K32.32", "QJT98"}, "SA"},
        {"a third suit held", {"AK765.AQJ3..2", "43.654.K32.3", "QJT98"}, "none"},
        {"two trumps out", {"AK765.AQJ32..", "43.654.K32.32", "QJT9"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunBlock(c.P).Card, c.Expected);
    }
}

// One trump out and partner with an entry: the group picks the lowest card
// toward it, and its rules replace that card.
TEST_F(DrawTrumpSafety, OneTrumpOutTowardPartnersEntry)
{
    const BlockCase cases[] = {
        {"nothing else: low toward partner's ace", {"AK7.432.Q32.432", "6543.A65.765.765", "QJT98"}, "H2", DrawStep::Convergence},
        {"K-Q doubleton in the marked suit under partner's ace: unblock", {"AK7.KQ.Q32.432", "6543.A6.765.765", "QJT98", true, false, true, kHearts}, "HK", DrawStep::Convergence},
        {"partner's master trump: low trump to it", {"J7.432.Q32.432", "A6543.A65.765.76", "KT982", true, false, true, 0, "Q..."}, "S7", DrawStep::Convergence},
        {"the outstanding trump below the leader's", {"J7.432.Q32.432", "A6543.A65.765.76", "KQT98", true, false, true, 0, "2..."}, "H2", DrawStep::Convergence},
        {"two trumps out: no group", {"AK7.432.Q32.432", "6543.A65.765.765", "QJT9"}, "none", DrawStep::Next},
        {"the leader with one card of the entry suit", {"AK7.4.Q32.432", "6543.A65.765.765", "QJT98"}, "none", DrawStep::Next},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(c.P, OneTrumpOutTowardEntry);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(o.Step, c.Step);
    }
}

// Below the small slam, the trump lead that plans partner's ruff of the
// leader's singleton leaves the chain at once, the plan recorded.
TEST_F(DrawTrumpSafety, TrumpLeadPlanningPartnersRuffLeavesTheChain)
{
    const Position p{"J7.AK32.4.5432", "A6543.Q54.Q65.A", "KT982", true, false, true, kHearts};
    const Outcome o = RunBlock(p, OneTrumpOutTowardEntry);
    EXPECT_EQ(o.Step, DrawStep::Return);
    EXPECT_EQ(o.Card, "S7");
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
}

// Partner void in a side suit, the leader with the master trump and the
// left-hand opponent out of trumps: the lowest card for partner to ruff, the
// trumps then planned from partner's hand when the leader has more of it.
TEST_F(DrawTrumpSafety, PartnerRuffsAndTheTrumpsArePlannedFromPartner)
{
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
        bool Planned;
    } cases[] = {
        {"two diamonds: low, trumps planned from North", {"AK765.432.Q32.43", "432.7654.87654.", ""}, "D3", true},
        {"a singleton diamond: low, no plan", {"AK765.432.Q432.4", "432.7654.87654.", ""}, "D4", false},
        {"the left-hand opponent still holds trumps", {"AK765.432.Q32.43", "432.7654.87654.", "", false}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunBlock(c.P, RuffingPlansSlamEntries).Card, c.Expected);
        EXPECT_EQ(PlanActiveF, c.Planned);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Planned ? kNorth : 0);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kSpades : 0);
    }
}

// With the master trump, the opponents holding two or more trumps and the
// left-hand one out, the group toward partner's entry ends decided: nothing
// else fits, so the lowest card toward the entry.
TEST_F(DrawTrumpSafety, EntryGroupEndsDecidedOnTheLowestCardTowardTheEntry)
{
    const Outcome o = RunBlock({"AK765.K32.Q2.432", "432.A65.8765.765", ""}, RuffingPlansSlamEntries);
    EXPECT_EQ(o.Card, "H2");
    EXPECT_EQ(o.Step, DrawStep::Convergence);
}

// A small slam with A-K-Q-J of trumps dealt to the leader and partner's long
// side suit where the leader is void: the top trump and a ruffing plan in
// trumps are chosen without deciding, for the later rules to read.
TEST_F(DrawTrumpSafety, SlamPresetsTheTopTrumpWithoutDeciding)
{
    Position p{"AKQJ5.A432.5432.", "432.765.876.KQ76", "", false};
    p.Call = "6s";
    TDrawTrumpFacts f = SouthOnLead(p);
    bool decided = false;
    EXPECT_EQ(RuffingPlansSlamEntries(decided, f), DrawStep::Convergence);
    EXPECT_FALSE(decided);
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(ChosenCardIdx, 1);
    EXPECT_EQ(RuffPlanSuit, kSpades);

    p.North = "432.765.876.JT76";  // partner's diamonds headed by the jack
    f = SouthOnLead(p);
    decided = false;
    RuffingPlansSlamEntries(decided, f);
    EXPECT_EQ(RuffPlanSuit, 0);
}

// The first half's closing rules: low toward partner's higher master trump
// in the shorter hand; low toward partner's ace once the king has fallen.
TEST_F(DrawTrumpSafety, ClosingRulesOfTheFirstHalf)
{
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
    } cases[] = {
        {"Q-x-x-x-x opposite A-K: low trump", {"Q7654.432.Q2.432", "AK.7654.8765.765", "", false}, "S4"},
        {"K-x-x-x-x opposite Q-x: partner's top lower", {"K7654.432.Q2.432", "Q2.7654.8765.765", "", false}, "none"},
        {"the queen under partner's ace, the king gone: low heart",
         {"654.Q32.Q2.5432", "AK2.A54.8765.765", "QJT98.K", false}, "H2"},
        {"the king not yet played", {"654.Q32.Q2.5432", "AK2.A54.8765.765", "QJT98", false}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunBlock(c.P, LowTowardPartnerLastBlocks).Card, c.Expected);
    }
}

// Partner's second card the king means partner's top is the side's own ace,
// so the low-doubleton finder finds nothing and records no plan.
TEST_F(DrawTrumpSafety, LowDoubletonOppositePartnersAceKingFindsNothing)
{
    SouthOnLead({"AK765.32.Q2.5432", "432.AK654.765.76", ""});
    EXPECT_FALSE(FindLowDoubletonPartnerAK());
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_EQ(CurSuit, kSpades);
}
