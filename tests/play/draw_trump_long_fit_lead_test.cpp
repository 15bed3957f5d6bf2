// The trump-drawing chain's blocks on the trump honours and the long fit,
// each called as the chain calls it: from the convergence point, the trumps
// as the side's longest fit, the leads toward dummy's long suit and the late
// rules. South declares spades and is on lead; North is the dummy; the long
// fit suit, the side's long-suit marks and the cards South has played are
// derived or set as the deal's start and the trick loop set them.
#include <gtest/gtest.h>

#include <string>

#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/long_fit_plan_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Played = "";  // the cards gone, S.H.C.D
    const char* Call = "4s";
    i32 SouthPlayed = 0;      // the cards the leader has played this deal
    bool Solid = false;       // SolidTrumps
    bool Advanced = false;
    bool TrumpsMarked = true;  // the trumps carry the side's long-suit mark
    i32 Marked = 0;            // another suit with the mark
    i32 LedSuit = kSpades;     // the suit led to the last trick
    i32 Leader = kSouth;       // North leads from the dummy
};

struct LevelScope {
    decltype(Prefs.Advanced) Advanced = Prefs.Advanced;
    decltype(Prefs.Basic) Basic = Prefs.Basic;
    ~LevelScope()
    {
        Prefs.Advanced = Advanced;
        Prefs.Basic = Basic;
        ShowedOut = {};
        LongSuitMarksNS = TLongSuitMarkRec{};
        PlanSuits = {};
        PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = SolidTrumps = LdToPartnerF = false;
        LeadPlan = TLeadPlanRec{};
        WinnerMemo = TWinnerMemoRec{};
        RuffPlanSuit = 0;
        SeatSuitMemo = TSeatSuitMemoRec{};
    }
};

// The position as the chain's earlier blocks leave it: the entry facts
// taken, CurSuit and ChosenSuit on the trumps, no plan running.
TDrawTrumpFacts SouthOnLead(const Position& p)
{
    SouthLeadsAsDeclarer(p.Call, p.South, p.North, p.Played, 2);
    if (p.Leader != kSouth) SeatToPlay(p.Leader);
    TrumpsPlayedEW = PlayedCountOf(kSpades);
    CardsPlayedBy(p.Leader) = p.SouthPlayed;
    LongSuitMarksNS.Suits[kSpades].Marked = p.TrumpsMarked;
    if (IsSuit(p.Marked)) LongSuitMarksNS.Suits[p.Marked].Marked = true;
    LongSuitMarksNS.Any = p.TrumpsMarked || IsSuit(p.Marked);
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = PlanRecFlag = LdToPartnerF = false;
    SolidTrumps = p.Solid;
    Prefs.Advanced = p.Advanced;
    Prefs.Basic = 0;
    LeadPlan = TLeadPlanRec{};
    WinnerMemo = TWinnerMemoRec{};
    OpeningLd = TOpeningLdRec{};
    RuffPlanSuit = ShortWeakSuit = 0;
    LeadCard.Suit = p.LedSuit;
    LongFitSuit = LongestCountedFitSuit();
    SavedSeat = p.Leader;
    TDrawTrumpFacts f;
    SideFirstBid(f.SideFirstBid);
    f.MoreTrumps = SideHasMoreTrumps();
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.OppSuit = OppFirstBidSuit();
    f.LongSuit = LongestSuit();
    CurSuit = ChosenSuit = kSpades;
    ChosenCardIdx = 0;
    return f;
}

// The card chosen for the seat on lead.
std::string Lead(bool decided) { return ChosenLeadOf(CurSeat, decided); }

struct Outcome {
    std::string Card;
    DrawStep Step;
    bool Decided;
};

using Block = DrawStep (*)(bool&, TDrawTrumpFacts&);

Outcome RunBlock(const Position& p, Block block)
{
    TDrawTrumpFacts f = SouthOnLead(p);
    bool decided = false;
    const DrawStep step = block(decided, f);
    return {Lead(decided), step, decided};
}

struct BlockCase {
    const char* Name;
    Position P;
    const char* Expected;
    DrawStep Step;
};

void RunCases(const BlockCase* begin, const BlockCase* end, Block block)
{
    for (const BlockCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        const Outcome o = RunBlock(c->P, block);
        EXPECT_EQ(o.Card, c->Expected);
        EXPECT_EQ(o.Step, c->Step);
    }
}

} // namespace

// --- From the convergence point.

// A decision of the rules before the slam rules goes to the hand-over; so
// does one an earlier block brought to the convergence point.
TEST(DrawTrumpHonours, EarlyDecisionsGoToTheHandOver)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"one trump out: the heart master where partner is void",
         {"AK65.AKQ2.32.432", "7432..KQJT98.", "QJT9"}, "HA", DrawStep::HandOver},
        {"two trumps out: nothing", {"AK65.AKQ2.32.432", "7432..KQJT98.", "QJT"}, "none", DrawStep::Next},
        {"dummy's first lead: low in its long suit, a hand with a void",
         {"AQJ7654..AKQ.32", "K32.AJ76543.32.", "", "4s", 1, false, true, true, 0, kSpades, kNorth}, "H3", DrawStep::HandOver},
        {"dummy's second lead: not this rule",
         {"AQJ7654..AKQ.32", "K32.AJ76543.32.", "", "4s", 2, false, true, true, 0, kSpades, kNorth}, "none", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TrumpHonoursLongTrumpFit);

    TDrawTrumpFacts f = SouthOnLead({"AK65.AKQ2.32.432", "7432..KQJT98.", "QJT9"});
    bool decided = true;
    ChosenSuit = kClubs;
    ChosenCardIdx = 2;
    EXPECT_EQ(TrumpHonoursLongTrumpFit(decided, f), DrawStep::HandOver);
    EXPECT_EQ(Lead(decided), "C2");
}

// The two-suited hand with the trump queen third: the hearts nearly run stop
// the rule on the trumps with nothing decided; otherwise the low heart.
TEST(DrawTrumpHonours, TwoSuitedHandWithTheTrumpQueenThird)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"hearts led low", {"AKQ765.AKQJT98..", "432.5432.765.765"}, "H8", DrawStep::HandOver},
        {"twelve hearts seen: stop on the trumps", {"AKQ765.AKQJT98..", "432.5432.765.765", ".6"}, "none", DrawStep::Next},
        {"the trump king third: not this rule", {"AKJ765.AKQJT98..", "432.5432.765.765"}, "none", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TrumpHonoursLongTrumpFit);

    TDrawTrumpFacts f = SouthOnLead({"AKQ765.AKQJT98..", "432.5432.765.765", ".6"});
    bool decided = false;
    TrumpHonoursLongTrumpFit(decided, f);
    EXPECT_EQ(CurSuit, kSpades);
    EXPECT_EQ(ChosenSuit, kSpades);
}

// One trump out and below the side's: the leader's singleton master while
// the left-hand opponent, out of trumps, has shown out of it and the
// right-hand one has not; otherwise the rule puts the cursors back on the
// trumps.
TEST(DrawTrumpHonours, SingletonMasterWhileTheLeftHandOpponentIsOut)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        bool EastOut;
        const char* Expected;
        DrawStep Step;
    } cases[] = {
        {"West out of hearts and trumps: the heart ace", false, "HA", DrawStep::HandOver},
        {"both opponents out of hearts", true, "none", DrawStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead({"AK65.A.5432.5432", "7432.5432.76.876", "QJT9"});
        ShowedOutOf(kWest, kHearts) = true;
        ShowedOutOf(kWest, kSpades) = true;
        ShowedOutOf(kEast, kHearts) = c.EastOut;
        bool decided = false;
        EXPECT_EQ(TrumpHonoursLongTrumpFit(decided, f), c.Step);
        EXPECT_EQ(Lead(decided), c.Expected);
        if (!decided) {
            EXPECT_EQ(CurSuit, kSpades);
            EXPECT_EQ(ChosenSuit, kSpades);
        }
    }
}

// Partner with the trump ace of an eight-card long fit, the king out and the
// queen seen: the group marks the lead toward partner whatever it chooses.
TEST(DrawTrumpHonours, PartnersTrumpAceGroupMarksTheLeadTowardPartner)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
        bool Marked;
    } cases[] = {
        {"partner's A-J: low trump", {"Q7652.AK2.A3.432", "AJ4.7654.7654.65"}, "S2", true},
        {"partner's A-x, the leader's top below the jack: no card", {"98765.AK2.A32.43", "A43.7654.7654.65", "Q"}, "none", true},
        {"nine trumps: no group", {"Q7652.AK2.A3.432", "AJ43.765.7654.65"}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.P.Played[0] != '\0') WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false};
        TDrawTrumpFacts f = SouthOnLead(c.P);
        if (c.P.Played[0] != '\0') WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false};
        bool decided = false;
        EXPECT_EQ(TrumpHonoursLongTrumpFit(decided, f), DrawStep::Next);
        EXPECT_EQ(Lead(decided), c.Expected);
        EXPECT_EQ(LdToPartnerF, c.Marked);
    }
}

// --- The trumps as the side's longest fit.

// A decision in the first chain, or one brought in, goes on at the group of
// strong trumps and singleton leads; the later chains end on the next block.
TEST(DrawTrumpsLongestFit, EachChainsFirstRuleThatFires)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"game, the trump ace: low diamond for partner to ruff", {"A87654.A32.43.32", "Q4.7654.KQJ65."}, "D2", DrawStep::SingletonGroup},
        {"partner holds a diamond: nothing", {"A87654.A32.43.32", "Q4.7654.KQJ6.5"}, "none", DrawStep::Next},
        {"Q third of trumps opposite partner's jack: low trump", {"AKQ65.A32.K32.32", "J43.7654.654.654"}, "S5", DrawStep::Next},
        {"opposite partner's ten: nothing", {"AKQ65.A32.K32.32", "T43.7654.654.654"}, "none", DrawStep::Next},
        {"K second of trumps opposite partner's queen: low trump", {"AK765.A32.K32.32", "Q43.7654.654.654"}, "S5", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TrumpsAsLongestFit);

    TDrawTrumpFacts f = SouthOnLead({"A87654.A32.43.32", "Q4.7654.KQJ65."});
    bool decided = true;
    ChosenSuit = kHearts;
    ChosenCardIdx = 1;
    EXPECT_EQ(TrumpsAsLongestFit(decided, f), DrawStep::SingletonGroup);
    EXPECT_EQ(Lead(decided), "HA");
}

// At the first lead, the declarer with A-K-Q-J of trumps and no entry to
// partner: low in the suit led, a shared suit partner is shorter in, with
// partner's trumps noted for a ruff; when the suit led is another, nothing.
TEST(DrawTrumpsLongestFit, FirstLeadLowInTheSuitLedNotingPartnersTrumps)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        i32 Led;
        const char* Expected;
    } cases[] = {
        {"hearts led: the lowest heart", kHearts, "H5"},
        {"clubs led", kClubs, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o =
            RunBlock({"AKQJ5.8765.432.2", "432.T32.T765.876", "", "4s", 1, false, false, true, 0, c.Led}, TrumpsAsLongestFit);
        EXPECT_EQ(o.Card, c.Expected);
        const bool fired = c.Expected[0] != 'n';
        EXPECT_EQ(SeatSuitMemo.Seat, fired ? kNorth : 0);
        EXPECT_EQ(SeatSuitMemo.Suit, fired ? kSpades : 0);
        if (fired) {
            EXPECT_EQ(o.Step, DrawStep::SingletonGroup);
        }
        SeatSuitMemo = TSeatSuitMemoRec{};
    }
}

// At a small slam with the trumps not the longest fit, dummy's long suit
// headed by its played ace: the trump one above the lowest goes under
// partner's.
TEST(DrawTrumpsLongestFit, SlamSecondLowestTrumpUnderPartners)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"the diamond ace gone: the second-lowest trump", {"AQ32.AK32.AK32.", "K65.3.4.QJT98765", "...A", "6s"}, "S3", DrawStep::Next},
        {"the diamond ace still out", {"AQ32.AK32.AK32.", "K65.3.4.QJT98765", "", "6s"}, "none", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TrumpsAsLongestFit);
}

// Solid trumps and partner's long K-x suit in dummy: the leader's queen of
// that suit is led (the cursors may name no card of the leader's), or its
// lowest card; the suit becomes the plan either way.
TEST(DrawTrumpsLongestFit, DummysLongSuitAsThePlanLeadsAHeldCard)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
    } cases[] = {
        {"the queen of dummy's suit", {"AKQJ765.Q2.32.2", "T3.AKT987.54.43", "", "4s", 0, true}, "HQ"},
        {"no queen: the lowest heart", {"AKQJ765.32.32.2", "T3.AKT987.54.43", "", "4s", 0, true}, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(c.P, TrumpsAsLongestFit);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(PlanSuits[0], kHearts);
    }
}

// --- Leads toward dummy and dummy's long suit.

// The top trump unless the long hand should duck: with equal tops, partner
// short and the leader holding three, the low trump from the ace toward
// partner's K-Q instead.
TEST(DrawTrumpTowardDummy, TopTrumpOrDuckWithEqualTops)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"partner's K-Q doubleton: low from the ace", {"A87654.A3.K32.2", "KQ.7654.654.654"}, "S4", DrawStep::Next},
        {"partner's K-Q-x: the ace", {"A87654.A3.K32.2", "KQ4.7654.654.54"}, "SA", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TowardDummyLongSuit);
}

// The master of the suit led last, partner short there, and a shared suit
// lacking its master: the leader cashes the master and makes the suit its
// plan.
TEST(DrawTrumpTowardDummy, PlanInTheSuitOfTheLastLead)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
        i32 Plan;
    } cases[] = {
        {"partner's singleton heart: the ace, hearts planned",
         {"AKQ65.AK2.432.32", "JT4.5.8765.98765", "", "4s", 0, false, false, true, 0, kHearts}, "HA", kHearts},
        {"partner's two hearts: nothing", {"AKQ65.AK2.432.32", "JT4.54.876.98765", "", "4s", 0, false, false, true, 0, kHearts}, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(c.P, TowardDummyLongSuit);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(PlanSuits[0], c.Plan);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Plan);
        EXPECT_EQ(PlanActiveF, c.Plan != 0);
    }
}

// Dummy's top trump just below the leader's: low trump. The trump ace with
// the king out: low toward partner's void.
TEST(DrawTrumpTowardDummy, TheTrumpAceWithTheKingOut)
{
    LevelScope keep;
    const BlockCase cases[] = {
        {"the king out: low diamond toward partner's void",
         {"A8765.A32.K2.432", "Q43.7654.76543.", "", "4s", 0, false, false, true, 0, kHearts}, "D2", DrawStep::Next},
        {"dummy's king just below the ace: low trump",
         {"A8765.A32.K2.432", "K43.7654.76543.", "", "4s", 0, false, false, true, 0, kHearts}, "S5", DrawStep::Next},
        {"the king played: nothing", {"A8765.A32.K2.432", "Q43.7654.76543.", "K", "4s", 0, false, false, true, 0, kHearts}, "none",
         DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), TowardDummyLongSuit);
}

// --- The late rules on the trump honours, the long fit and the current suit.

// After a lead-directing double, with four trumps played and only partner's
// top trump a sure winner, the top trump; otherwise the current suit's card
// of low or top.
TEST(DrawTrumpLateRules, TopTrumpWithFourTrumpsPlayedAfterALeadDouble)
{
    LevelScope keep;
    const bool leadDouble = LeadDirDbl;
    LeadDirDbl = true;
    const BlockCase cases[] = {
        {"three trumps played: low or top", {"KQ65.A32.K32.432", "A43.7654.7654.65", "987", "4s", 0, true}, "S5", DrawStep::Next},
        {"four trumps played: the top trump", {"KQ65.A32.K32.432", "A43.7654.7654.65", "9872", "4s", 0, true}, "SK", DrawStep::Next},
        {"five trumps played, one out: partner's top two both win", {"KQ65.A32.K32.432", "A43.7654.7654.65", "T9872", "4s", 0, true}, "S5", DrawStep::Next},
    };
    RunCases(std::begin(cases), std::end(cases), LateTrumpHonoursLongFit);
    LeadDirDbl = false;
    const Outcome o = RunBlock({"KQ65.A32.K32.432", "A43.7654.7654.65", "9872", "4s", 0, true}, LateTrumpHonoursLongFit);
    EXPECT_EQ(o.Card, "S5");
    LeadDirDbl = leadDouble;
}

// With the plan kept, the trump finesse with the queen out: the top or the
// second trump by the hands' trumps, always recorded as the finesse suit.
TEST(DrawTrumpLateRules, TrumpFinesseWithTheQueenOut)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
    } cases[] = {
        {"K-J-x-x-x opposite A-x-x-x: the jack", {"KJ765.A32.K32.32", "A432.7654.765.54", "", "4s", 0, false, true}, "SJ"},
        {"partner's ten second, both with three: the king", {"KJ765.A32.K32.32", "AT32.7654.765.54", "", "4s", 0, false, true}, "SK"},
        {"K-J-x opposite A-x-x-x-x: low or top", {"KJ6.A432.K32.432", "A5432.765.765.5", "", "4s", 0, false, true}, "S6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead(c.P);
        PlanKeepF = true;
        FinesseSuit = 0;
        bool decided = false;
        LateTrumpHonoursLongFit(decided, f);
        EXPECT_EQ(Lead(decided), c.Expected);
        EXPECT_EQ(FinesseSuit, kSpades);
    }
    FinesseSuit = 0;
}

// The plan on partner's K-Q-J suit takes two leads: the top trump noting the
// leader and the trumps, then, with that note, the next top trump with the
// suit made the plan and the note cleared. Without the note the second
// position leads low over dummy's queen.
TEST(DrawTrumpTowardDummy, RuffPlanThenPartnersKQJSuit)
{
    LevelScope keep;
    Position first{"AKJ65.32.A32.432", "Q43.KQJ5.7654.65", "", "4s", 0, true, false, true, 0, kHearts};
    EXPECT_EQ(RunBlock(first, TowardDummyLongSuit).Card, "SA");
    EXPECT_TRUE(RuffPlanF);
    EXPECT_EQ(SeatSuitMemo.Seat, kSouth);
    EXPECT_EQ(SeatSuitMemo.Suit, kSpades);

    // After the first trump trick: South was dealt the ace it led, and the
    // side eight trumps, its longest fit.
    Position second{"KJ65.32.A32.432", "Q43.KQJ5.7654.65", "A72", "4s", 1, true, false, true, 0, kHearts};
    const auto dealtAsFirst = [] {
        for (i32 k = 13; k >= 2; --k) BidHand[kSpades][k] = BidHand[kSpades][k - 1];
        BidHand[kSpades][1].Rank = kAce;
        SideTrumpLen = 8;
        LongFitSuit = kSpades;
    };
    const TSeatSuitMemoRec memo = SeatSuitMemo;
    TDrawTrumpFacts f = SouthOnLead(second);
    dealtAsFirst();
    RuffPlanF = true;
    SeatSuitMemo = memo;
    bool decided = false;
    TowardDummyLongSuit(decided, f);
    EXPECT_EQ(Lead(decided), "SK");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(RuffPlanF);
    EXPECT_EQ(SeatSuitMemo.Seat, 0);

    f = SouthOnLead(second);
    dealtAsFirst();
    decided = false;
    TowardDummyLongSuit(decided, f);
    EXPECT_EQ(Lead(decided), "S5");
}

// One trump out, the leader over dummy's trumps, and an unplayed eight-card
// long fit outside trumps beside a side suit of the ace and king: the fourth
// card of the long fit, the fit planned from partner's hand; with the jack
// on top there the top trump after the cover test instead.
TEST(DrawTrumpLateRules, FourthCardOfTheUnplayedLongFit)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        const char* South;
        const char* Expected;
        i32 Plan;
    } cases[] = {
        {"T-9-8-7 opposite four: the seven", "A32.T987.AK2.32", "H7", kHearts},
        {"J-9-8-7: the top trump", "A32.J987.AK2.32", "SA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock({c.South, "654.6543.543.54", "KQJT98"}, LateTrumpHonoursLongFit);
        EXPECT_EQ(o.Card, c.Expected);
        EXPECT_EQ(PlanSuits[0], c.Plan);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Plan);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Plan != 0 ? kNorth : 0);
    }
}

// --- The long-fit suit finders the blocks read.

TEST(LongFitPlanFinders, EachFindsItsSuitOrNothing)
{
    LevelScope keep;
    struct Case {
        const char* Name;
        bool (*Finder)();
        const char* South;
        const char* North;
        const char* Played;
        i32 Found;  // ChosenSuit when found, 0 when the finder says no
    } cases[] = {
        {"partner's K-Q in hearts", FindPartnerKQSuit, "A65.A32.432.5432", "5432.KQ4.765.765", "", kHearts},
        {"partner's K-J only", FindPartnerKQSuit, "A65.A32.432.5432", "5432.KJ4.765.765", "", 0},
        {"the diamond master where partner is void", FindMasterSuitPartnerVoidShortCur, "AK5.432.432.A32", "43.8765.765432.", "", kDiamonds},
        {"partner with three trumps", FindMasterSuitPartnerVoidShortCur, "AK5.432.432.A32", "432.8765.76543.", "", 0},
        {"the heart ace opposite a doubleton, three hearts gone", PlanAceSuitPartnerShort, "K65.A32.432.5432", "Q43.54.8765.8765", ".KQJ",
         kHearts},
        {"two hearts gone", PlanAceSuitPartnerShort, "K65.A32.432.5432", "Q43.54.8765.8765", ".KQ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead({c.South, c.North, c.Played});
        ChosenSuit = 0;
        EXPECT_EQ(c.Finder(), c.Found != 0);
        if (c.Found != 0) {
            EXPECT_EQ(ChosenSuit, c.Found);
        }
        EXPECT_EQ(CurSuit, kSpades);
    }
    // The plan recorded with the ace suit.
    SouthOnLead({"K65.A32.432.5432", "Q43.54.8765.8765", ".KQJ"});
    ASSERT_TRUE(PlanAceSuitPartnerShort());
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(LeadPlan.DeclMark);
    EXPECT_EQ(PlanSuits[0], kHearts);
}

TEST(LongFitPlanFinders, PartnersOnlyWinnerInTheLeadersVoid)
{
    LevelScope keep;
    SouthOnLead({"AK5.432..A5432", "43.765.A765.8765"});
    EXPECT_TRUE(PartnerWinnerOnlyInVoidSuit());
    SouthOnLead({"AK5.432.2.A543", "43.765.A765.8765"});
    EXPECT_FALSE(PartnerWinnerOnlyInVoidSuit());
    SouthOnLead({"AK5.432..A5432", "43.A65.A765.8765"});
    EXPECT_FALSE(PartnerWinnerOnlyInVoidSuit());  // a second winner, in hearts
}
