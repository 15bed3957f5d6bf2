// The trump-drawing chain's blocks of entries and finesses, of the trump
// finesse and partner's entries, of the side suits with the trumps in
// control and of partner's winners, each called as the chain calls it, and
// the finders they read. South declares spades and is on lead; North is the
// dummy; the opponents' cards are the ones not shown.
#include <gtest/gtest.h>

#include <string>

#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/auction_tests.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/short_reads.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Call = "4s";
    i32 Cur = kSpades;        // CurSuit as the chain's earlier blocks leave it
    i32 Tricks = 3;           // the cards each seat has played
    const char* Played = "";  // the cards gone, S.H.C.D, the right-hand opponent's
    bool Solid = false;       // SolidTrumps
    bool TrumpsMarked = true; // the trumps carry the side's long-suit mark
};

// The position as the chain's opening block leaves it: the long fit counted
// as the lead dispatcher counts it, the entry facts taken, no plan running.
TDrawTrumpFacts SouthOnLead(const Position& p)
{
    SouthLeadsAsDeclarer(p.Call, p.South, p.North, p.Played, kEast);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = p.Tricks;
    TrumpsPlayedEW = PlayedCountOf(kSpades);
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = SkipLongFitF = PlanRecFlag = PlanLeadF = LdToPartnerF = false;
    SolidTrumps = p.Solid;
    LongSuitMarksNS.Suits[kSpades].Marked = LongSuitMarksNS.Any = p.TrumpsMarked;
    LeadPlan = TLeadPlanRec{};
    OpeningLd = TOpeningLdRec{};
    FollowUpLead = TFollowUpLeadRec{};
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    ShortWeakSuit = LongGoodSuit = SuitMemo = FinesseSuit = RuffPlanSuit = 0;
    // The weak short suit the start of play picks for the declarer.
    PickShortWeakSuit();
    // The leader and the long fit as the lead dispatcher keeps them.
    SavedSeat = CurSeat;
    LongFitSuit = LongestCountedFitSuit();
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
    CurSuit = p.Cur;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = 0;
    return f;
}

using Block = DrawStep (*)(bool&, TDrawTrumpFacts&);

struct Outcome {
    std::string Card;
    DrawStep Step;
};

Outcome RunBlock(Block block, const Position& p)
{
    TDrawTrumpFacts f = SouthOnLead(p);
    bool decided = false;
    const DrawStep step = block(decided, f);
    return {ChosenLeadOf(kSouth, decided), step};
}

class DrawTrumpPartnerPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        advanced_ = Prefs.Advanced;
        basic_ = Prefs.Basic;
        Prefs.Advanced = 1;
        Prefs.Basic = 0;
    }
    // The plans and memos set here are not left to the tests after.
    void TearDown() override
    {
        Prefs.Advanced = advanced_;
        Prefs.Basic = basic_;
        ShowedOut = {};
        LongSuitMarksNS = TLongSuitMarkRec{};
        PlanSuits = {};
        PlanActiveF = PlanHoldF = RuffPlanF = PlanRecFlag = PlanLeadF = LdToPartnerF = SolidTrumps = false;
        LeadPlan = TLeadPlanRec{};
        FollowUpLead = TFollowUpLeadRec{};
        WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
        SeatSuitMemo = TSeatSuitMemoRec{};
        ShortWeakSuit = LongGoodSuit = SuitMemo = FinesseSuit = RuffPlanSuit = 0;
    }

private:
    decltype(Prefs.Advanced) advanced_{};
    decltype(Prefs.Basic) basic_{};
};

struct BlockCase {
    const char* Name;
    Position P;
    const char* Expected;
};

void ExpectLeads(Block block, const BlockCase* begin, const BlockCase* end)
{
    for (const BlockCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        EXPECT_EQ(RunBlock(block, c->P).Card, c->Expected);
    }
}

} // namespace

// The finesse positions of the current suit, each with its missing honours
// still out and the suit not too long.
TEST_F(DrawTrumpPartnerPlans, FinessePositionsOfTheCurrentSuit)
{
    const BlockCase cases[] = {
        {"A-Q opposite low, the king out", {"AK765.AQ2.432.32", "432.543.K765.654", "4s", kHearts}, "yes"},
        {"A-Q with the king gone", {"AK765.AQ2.432.32", "432.543.K765.654", "4s", kHearts, 3, ".K"}, "no"},
        {"A-J opposite Q-x", {"AK765.AJ2.432.32", "432.Q3.K765.6543", "4s", kHearts}, "yes"},
        {"Q-x-x opposite K-10-x", {"AK765.Q54.432.32", "432.KT3.K765.654", "4s", kHearts}, "yes"},
        {"A-K-x opposite low: nothing to finesse", {"AK765.AK2.432.32", "432.543.K765.654", "4s", kHearts}, "no"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.P);
        EXPECT_EQ(HasFinessePositionInSuit() ? "yes" : "no", std::string(c.Expected));
        EXPECT_EQ(CurSuit, kHearts);
    }
}

// The split ace-queen of trumps, the leader's entries and the suit for
// partner's ruff with its one low trump.
TEST_F(DrawTrumpPartnerPlans, TrumpAndEntryFinders)
{
    struct Case {
        const char* Name;
        Position P;
        bool (*Test)();
        bool Want;
        i32 WantSuit;  // ChosenSuit when the finder finds a suit
    } cases[] = {
        {"the ace opposite partner's queen", {"A5432.K32.A2.432", "Q76.654.K543.765"}, TrumpAceQueenForFinesse, true, 0},
        {"A-Q in one hand, partner with trumps", {"AQ432.K32.A2.432", "765.654.K543.765"}, TrumpAceQueenForFinesse, true, 0},
        {"A-Q in one hand, partner void", {"AQ432.K32.A2.432", ".6543.K543.76543"}, TrumpAceQueenForFinesse, false, 0},
        {"no ace of trumps", {"K5432.K32.A2.432", "Q76.654.K543.765"}, TrumpAceQueenForFinesse, false, 0},
        {"partner's one low trump, void in hearts", {"AKQ76.432.A32.32", "5..K7654.765432"}, FindRuffSuitForPartnerLowTrump, true,
         kHearts},
        {"partner's one trump the ten", {"AKQ76.432.A32.32", "T..K7654.765432"}, FindRuffSuitForPartnerLowTrump, false, 0},
        {"the ace of hearts beside partner's doubleton, three gone",
         {"AKQ76.A32.A32.32", "5432.4.K7654.765", "4s", kSpades, 3, ".KQJ"}, PlanAceSuitPartnerShort, false, 0},
        {"the ace of hearts beside partner's singleton, four gone",
         {"AKQ76.A32.A32.32", "5432.4.K7654.765", "4s", kSpades, 3, ".KQJT"}, PlanAceSuitPartnerShort, true, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.P);
        ChosenSuit = 0;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(CurSuit, kSpades) << "the finders put the cursor back";
        if (c.WantSuit != 0) {
            EXPECT_EQ(ChosenSuit, c.WantSuit);
        }
    }
    // The ace suit found is the side's plan, led by the leader.
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
}

// The leader's entry suit other than the two given, and the dummy's weak
// doubleton.
TEST_F(DrawTrumpPartnerPlans, LeaderEntryAndDummysWeakDoubleton)
{
    struct Case {
        const char* Name;
        Position P;
        i32 Entry;     // LeaderEntrySuitExcept(spades, clubs)
        i32 Doubleton; // DummyWeakDoubletonSideSuit
    } cases[] = {
        {"the ace of hearts over partner's low doubleton", {"AKQ76.A32.A32.32", "5432.54.K7654.76"}, kHearts, kHearts},
        {"the heart king is no entry; the diamond ace is", {"AKQ76.K32.432.A2", "5432.54.K7654.76"}, kDiamonds, kHearts},
        {"the king of hearts under partner's ace is an entry", {"AKQ76.K32.432.K2", "5432.A4.K7654.76"}, kHearts, kHearts},
        {"no master, no equal tops: no entry; dummy's A-J no weak doubleton", {"AKQ76.Q32.432.K2", "5432.AJ.K7654.76"}, 0,
         kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.P);
        EXPECT_EQ(LeaderEntrySuitExcept(kSpades, kClubs), c.Entry);
        EXPECT_EQ(DummyWeakDoubletonSideSuit(), c.Doubleton);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

// The single rules of the entries block, in their order: the top trump over
// the dummy's unless the king sits under partner's jack short of game, then
// the lowest card of the current suit.
TEST_F(DrawTrumpPartnerPlans, EntriesBlockTopTrumpOrLowestCard)
{
    const BlockCase cases[] = {
        {"game: the top trump over the dummy's", {"KQ765.A32.A32.32", "J432.654.K54.654"}, "SK"},
        {"short of game, the king under partner's jack: the lowest card", {"KQ765.A32.A32.32", "J432.654.K54.654", "3s"}, "S5"},
        {"the dummy's trump on top: the lowest card", {"QJ765.A32.A32.32", "AK32.654.K54.654"}, "S5"},
    };
    ExpectLeads(EntriesFinessesRuffingLeads, std::begin(cases), std::end(cases));
}

// An early finesse position in the current suit leaves the chain at once,
// undecided, so that the caller's finesse rules choose the lead.
TEST_F(DrawTrumpPartnerPlans, FinessePositionLeavesTheChain)
{
    struct Case {
        const char* Name;
        Position P;
        DrawStep Step;
    } cases[] = {
        {"A-Q of hearts opposite low, the third trick", {"KQJ76.AQ2.A3.654", "T98.543.KJ765.32", "4s", kHearts}, DrawStep::Return},
        {"the seventh trick: the chain goes on", {"KQJ76.AQ2.A3.654", "T98.543.KJ765.32", "4s", kHearts, 6}, DrawStep::Next},
        {"the heart king gone: no finesse", {"KQJ76.AQ2.A3.654", "T98.543.KJ765.32", "4s", kHearts, 3, ".K"}, DrawStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(TrumpFinessePartnerEntryPlans, c.P);
        EXPECT_EQ(o.Step, c.Step);
        if (c.Step == DrawStep::Return) {
            EXPECT_EQ(o.Card, "none");
        }
    }
}

// The ace of trumps split from partner's queen: the lead crosses to
// partner's entry first, its card by the holdings there.
TEST_F(DrawTrumpPartnerPlans, AceQueenOfTrumpsCrossesToPartnersEntry)
{
    struct Case {
        const char* Name;
        Position P;
        const char* Expected;
        bool Planned;  // PlanLeadF
    } cases[] = {
        {"partner's longer A-Q opposite J-9: the jack, a lead planned", {"A5432.J932.A2.32", "Q76.AQ543.K54.76"}, "HJ", true},
        {"partner's A-Q no longer: low or top in the entry suit", {"A5432.J932.A2.32", "Q76.AQ54.K543.76"}, "H2", false},
        {"partner's ace: low or top in the entry suit", {"A5432.32.A32.432", "Q76.A54.K654.765"}, "H2", false},
        {"the king of trumps gone: no crossing", {"A5432.32.A32.432", "Q76.A54.K654.765", "4s", kSpades, 3, "K"}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunBlock(TrumpFinessePartnerEntryPlans, c.P).Card, c.Expected);
        EXPECT_EQ(PlanLeadF, c.Planned);
    }
}

// The side-suit block keeps the suit the earlier blocks left: its low card
// beside partner's shortness is the lowest card there, a trump unless
// another suit was left.
TEST_F(DrawTrumpPartnerPlans, LowCardBesidePartnersShortnessInTheSuitLeft)
{
    struct Case {
        const char* Name;
        i32 Left;  // ChosenSuit as the earlier blocks left it
        const char* Expected;
    } cases[] = {
        {"the trumps left: the lowest trump", kSpades, "S2"},
        {"the clubs left: the lowest club", kClubs, "C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead({"AJ762.K32.A32.32", "KQ543.Q.K654.765", "4s", kHearts});
        ChosenSuit = c.Left;
        bool decided = false;
        SideSuitsTrumpsInControl(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

// Partner's winners: the top card of the current suit while the tops are
// not equals.
TEST_F(DrawTrumpPartnerPlans, PartnersWinnersTopCardWhenTopsAreNotEquals)
{
    const BlockCase cases[] = {
        {"A-x-x opposite Q-x-x, the king out: the ace", {"AK762.A32.A32.32", "Q543.Q54.K654.76", "4s", kHearts}, "HA"},
    };
    ExpectLeads(PartnerWinnersKeptPlan, std::begin(cases), std::end(cases));
}

// Early, short of a slam, with seven trumps headed toward the ten fourth
// and the trump ace out: the trumps become the plan and the general lead
// rules take the lead; the group ends whether or not they chose. In these
// positions one more trick for the opponents beats the contract, so the
// general rules give the plan up again.
TEST_F(DrawTrumpPartnerPlans, TrumpsPlannedForTheGeneralLeadRules)
{
    struct Case {
        const char* Name;
        Position P;
        i32 Plan;  // PlanSuits[0]
    } cases[] = {
        {"K-Q-J-10 fifth opposite a doubleton", {"KQJT2.A32.A32.32", "43.7654.K654.765"}, 0},
        {"the trump ace gone", {"KQJT2.A32.A32.32", "43.7654.K654.765", "4s", kSpades, 3, "A"}, 0},
        {"eight trumps", {"KQJT2.A32.A3.432", "543.7654.K654.76"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunBlock(TrumpFinessePartnerEntryPlans, c.P);
        EXPECT_EQ(o.Card, "none");
        EXPECT_EQ(o.Step, DrawStep::Next);
        EXPECT_EQ(PlanSuits[0], c.Plan);
    }
}

// The master of the suit led last, toward partner's singleton there.
TEST_F(DrawTrumpPartnerPlans, MasterOfTheSuitLedLastTowardPartnersSingleton)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Expected;
    } cases[] = {
        {"partner's singleton heart: the ace", "K5432.5.K76543.6", "HA"},
        {"partner's two hearts: not this rule", "K543.54.K76543.6", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead({"AQJ76.A32.A32.32", c.North, "4s", kDiamonds});
        LeadCard.Suit = kHearts;
        LeadCard.Rank = kKing;
        bool decided = false;
        SideSuitsTrumpsInControl(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

// Partner short in the current suit with low trumps and void in a suit the
// leader holds: the lowest card there for partner's ruff, not at the Basic
// level.
TEST_F(DrawTrumpPartnerPlans, LeadForPartnersRuffWithLowTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Basic;
        const char* Expected;
    } cases[] = {
        {"partner void in hearts: the lowest heart", "AK43..K7654.7654", false, "H2"},
        {"at the Basic level: not this rule", "AK43..K7654.7654", true, "none"},
        {"partner's lowest trump the ten", "AKT..K7654.76543", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Prefs.Basic = c.Basic;
        EXPECT_EQ(RunBlock(PartnerWinnersKeptPlan, {"QJ765.432.A32.32", c.North}).Card, c.Expected);
    }
}

// After trick one, the third card as dealt of the dummy's weak doubleton
// suit, planned from the leader's hand; once the leader has played one of
// those cards the slot is empty and the rule gives way (here to the top
// trump).
TEST_F(DrawTrumpPartnerPlans, ThirdCardOfTheDummysWeakDoubletonSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        const char* Expected;
        i32 Plan;  // PlanSuits[0]
    } cases[] = {
        {"three hearts held: the third", "AKQ76.876.32.AKQ", "", "H6", kHearts},
        {"a heart played at trick one: no empty slot led", "AKQ76.87.32.AKQ", ".6", "SA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead({c.South, "JT9.54.KJ765.432", "4s", kSpades, 1, c.Played});
        // The hand as dealt held the three hearts.
        BidHand[kHearts][3].Rank = kSix;
        BidHand[kHearts][3].Suit = kHearts;
        bool decided = false;
        EntriesFinessesRuffingLeads(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_EQ(PlanSuits[0], c.Plan);
    }
}
