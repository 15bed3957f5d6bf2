// The middle block of the trump-drawing chain's second half, its groups
// called directly: South declares spades and is on lead, North is the
// dummy. The facts are taken as the second half's entry takes them, with
// the current suit on the trumps.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Setting {
    bool Solid = false;  // SolidTrumps
    i32 Tricks = 0;      // cards South has played
    bool Advanced = false;
    bool TrumpsMarked = false;  // the spades carry the side's long-suit mark
};

class PrefsKept {
public:
    PrefsKept() : basic_(Prefs.Basic), advanced_(Prefs.Advanced) {}
    ~PrefsKept()
    {
        Prefs.Basic = basic_;
        Prefs.Advanced = advanced_;
    }

private:
    decltype(Prefs.Basic) basic_;
    decltype(Prefs.Advanced) advanced_;
};

// South on lead in `call` with the plans clear; the facts as the second
// half's entry takes them.
TDrawTrumpFacts SouthOnLead(const char* call, const char* south, const char* north, const char* played, const Setting& s)
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    TrumpsPlayedEW = PlayedCountOf(kSpades);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = s.Tricks;
    Prefs.Advanced = s.Advanced;
    Prefs.Basic = false;
    PlanSuits = {};
    PlanKeepF = PlanActiveF = PlanHoldF = LdToPartnerF = TransferDoneF = false;
    FinesseSuit = 0;
    SolidTrumps = s.Solid;
    TrickMargin = 0;
    LeadPlan = TLeadPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    WinnerMemo = TWinnerMemoRec{};
    LongGoodSuit = 0;
    RuffPlanF = false;
    LongSuitMarksNS.Any = s.TrumpsMarked;
    LongSuitMarksNS.Suits[kSpades].Marked = s.TrumpsMarked;
    ChosenSuit = ChosenCardIdx = 0;
    TDrawTrumpFacts f;
    f.Trumps = kSpades;
    f.TrumpsGone = TrumpsAllAccounted();
    f.MoreTrumps = SideHasMoreTrumps();
    f.LedSuit = LeadCard.Suit;
    f.Partner = kNorth;
    f.IsDecl = true;
    f.CardsPlayed = s.Tricks;
    CurSuit = ChosenSuit = kSpades;
    return f;
}

using Block = DrawStep (*)(bool&, TDrawTrumpFacts&);

struct Row {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    Setting S;
    const char* Expected;
};

void RunRows(Block block, const Row* rows, std::size_t n)
{
    PrefsKept prefs;
    for (std::size_t i = 0; i < n; ++i) {
        const Row& c = rows[i];
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead(c.Call, c.South, c.North, c.Played, c.S);
        bool decided = false;
        block(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

} // namespace

TEST(DrawTrumpsMiddleBlock, OpeningRulesEachOnItsHolding)
{
    const Setting solid{true, 0, false};
    const Setting plain{};
    const Row rows[] = {
        // The top trump while partner's longer trumps hold the jack third.
        {"A-4-3 opposite K-Q-J-6-5: the ace", "4s", "A43.5432.432.43", "KQJ65.76.765.76", "", solid, "SA"},
        {"the trumps not solid", "4s", "A43.5432.432.43", "KQJ65.76.765.76", "", plain, "none"},
        {"partner's third trump the ten", "4s", "A43.5432.432.43", "KQT65.76.765.76", "", solid, "none"},
        {"South's second trump the queen", "4s", "AQ3.5432.432.43", "KJ765.76.765.76", "", solid, "none"},
        // Low toward partner's singleton honour in the long hearts.
        {"seven hearts opposite the king: low", "4s", "A43.AQ65432.2.", "KQJ5.K.5432.432", "", plain, "H2"},
        {"a slam", "6s", "A43.AQ65432.2.", "KQJ5.K.5432.432", "", plain, "none"},
        {"partner's singleton the jack", "4s", "A43.AQ65432.2.", "KQ95.J.5432.432", "", plain, "none"},
        // Under partner's K-J-x of trumps with the queen still out.
        {"A-2 under K-J-5-4: the ace", "4s", "A2.5432.5432.543", "KJ54.76.76.7654", "T9876", plain, "SA"},
        {"the queen played", "4s", "A2.5432.5432.543", "KJ54.76.76.7654", "Q9876", plain, "none"},
        {"partner's second trump the ten", "4s", "A2.5432.5432.543", "KT54.76.76.7654", "J9876", plain, "none"},
        {"South dealt three trumps", "4s", "A32.5432.5432.54", "KJ54.76.76.7654", "T9876", plain, "none"},
        // Touching top trumps, clubs to cash: the top of the heart singleton.
        {"A-4-3-2 over K-7-6-5, singleton heart: the five", "4s", "A432.5.AK32.5432", "K765.876.765.76", "", solid, "H5"},
        {"the trumps not solid", "4s", "A432.5.AK32.5432", "K765.876.765.76", "", plain, "none"},
        {"partner's hearts win", "4s", "A432.5.AK32.5432", "K765.AK76.765.7", "", solid, "none"},
        {"partner's top trump the queen", "4s", "A432.5.AK32.5432", "Q765.876.765.76", "", solid, "none"},
    };
    RunRows(MiddleBlockOpeningRules, rows, std::size(rows));
}

TEST(DrawTrumpsMiddleBlock, TenCardFitRuleEndsTheBlockWithOrWithoutACard)
{
    PrefsKept prefs;
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Expected;
    } cases[] = {
        {"A-K and five opposite five: the ace", "AK543.432.43.43", "QJT98.765.765.7", "SA"},
        {"partner's A-K-Q: low or top", "65432.432.43.43", "AKQJT.765.765.7", "S2"},
        {"A-K-x seven opposite Q-J-10-9: no card", "AK65432.43.43.4", "QJT9.765.765.76", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", c.South, c.North, "", {});
        bool decided = false;
        MiddleBlockOpeningRules(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_TRUE(f.MiddleBlockEnded);
    }
}

TEST(DrawTrumpsMiddleBlock, SingletonHonourLeadPlansTheLongSuit)
{
    PrefsKept prefs;
    TDrawTrumpFacts f = SouthOnLead("4s", "A43.AQ65432.2.", "KQJ5.K.5432.432", "", {});
    PlanHoldF = true;
    bool decided = false;
    MiddleBlockOpeningRules(decided, f);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "H2");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
    EXPECT_TRUE(f.MiddleBlockEnded);
}

TEST(DrawTrumpsMiddleBlock, MasterAndEntryRulesEachOnItsHolding)
{
    const Setting plain{};
    const Setting late{false, 4, false};
    const Row rows[] = {
        // Touching top trumps with hearts to cash, the leader no shorter.
        {"A-5-4-3 under partner's K-6-5, hearts to cash: low", "4s", "A543.AK2.432.43", "K65.765.765.765", "", plain, "S3"},
        {"partner's top trump the queen: no touch", "4s", "A543.AK2.432.43", "Q65.765.765.765", "", plain, "none"},
        {"no suit to cash", "4s", "A543.QJ2.432.43", "K65.765.765.765", "", plain, "none"},
        // Below partner's ace with eleven trumps counted.
        {"Q-4-3 below A-K, four trumps gone: low", "4s", "Q43.5432.432.43", "AK65.76.765.76", "JT98", plain, "S3"},
        {"three trumps gone", "4s", "Q43.5432.432.43", "AK65.76.765.76", "JT9", plain, "none"},
        // The suit led last is the only one to cash.
        {"hearts led last, the A-K held: the ace", "4s", "K43.AK32.432.43", "Q652.654.765.76", "", late, "HA"},
        {"trick 4", "4s", "K43.AK32.432.43", "Q652.654.765.76", "", {false, 3, false}, "none"},
        {"the club ace to cash as well", "4s", "K43.AK32.A32.43", "Q652.654.765.76", "", late, "none"},
    };
    PrefsKept prefs;
    for (const Row& c : rows) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead(c.Call, c.South, c.North, c.Played, c.S);
        f.LedSuit = kHearts;
        bool decided = false;
        MiddleBlockMastersEntries(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

TEST(DrawTrumpsMiddleBlock, CashingTheLedSuitPlansIt)
{
    PrefsKept prefs;
    TDrawTrumpFacts f = SouthOnLead("4s", "K43.AK32.432.43", "Q652.654.765.76", "", {false, 4, false});
    f.LedSuit = kHearts;
    PlanHoldF = true;
    bool decided = false;
    MiddleBlockMastersEntries(decided, f);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "HA");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(LeadPlan.DeclMark);
}

TEST(DrawTrumpsMiddleBlock, ARuleThatEndsTheBlockPassesOverItsLaterGroups)
{
    // The ten-card fit rule ends the block without a card; the master and
    // entry rules would lead low below partner's ace-king-queen.
    PrefsKept prefs;
    TDrawTrumpFacts f = SouthOnLead("4s", "AK65432.43.43.4", "QJT9.765.765.76", "", {});
    bool decided = false;
    MiddleBlockOpeningRules(decided, f);
    ASSERT_TRUE(f.MiddleBlockEnded);
    MiddleBlockMastersEntries(decided, f);
    EXPECT_FALSE(decided);

    f = SouthOnLead("4s", "Q43.5432.432.43", "AK65.76.765.76", "JT98", {});
    MiddleBlockOpeningRules(decided, f);
    ASSERT_FALSE(f.MiddleBlockEnded);
    MiddleBlockMastersEntries(decided, f);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "S3");
}

TEST(DrawTrumpsMiddleBlock, MasterGroupFirstRulesEachOnItsHolding)
{
    const Setting plain{};
    const Setting solid{true, 0, false};
    const Row rows[] = {
        // Low or top toward partner's trump honours, the trumps not solid.
        {"T-4-3 toward A-K-6-5: low", "4s", "T43.AK2.432.432", "AK65.765.765.76", "", plain, "S3"},
        {"South's top trump the jack", "4s", "J43.AK2.432.432", "AK65.765.765.76", "", plain, "none"},
        {"the trumps solid", "4s", "T43.AK2.432.432", "AK65.765.765.76", "", solid, "none"},
        // Below partner's winner with one trump out.
        {"Q-3 below A-K-6-5, one trump out: low", "4s", "Q3.AK2.432.432", "AK65.765.765.76", "JT9876", solid, "S3"},
        {"partner no longer than South", "4s", "Q3.AK2.432.432", "AK.7654.765.765", "JT98765", solid, "none"},
        {"three trumps out", "4s", "Q3.AK2.432.432", "AK65.765.765.76", "JT98", solid, "none"},
    };
    RunRows(MasterGroupFirstRules, rows, std::size(rows));
}

TEST(DrawTrumpsMiddleBlock, MasterGroupGuardFailingEndsTheBlock)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Ended;
    } cases[] = {
        {"partner's king of trumps with the ace out", "K654.765.765.76", true},
        {"partner's ace of trumps", "A654.765.765.76", false},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", "Q32.AK2.432.432", c.North, "", {true, 0, false});
        bool decided = false;
        MasterGroupFirstRules(decided, f);
        EXPECT_EQ(f.MiddleBlockEnded, c.Ended);
        if (c.Ended) {
            EXPECT_FALSE(decided);
        }
    }
}

TEST(DrawTrumpsMiddleBlock, MasterGroupSlamAndRuffRulesEachOnItsHolding)
{
    const Setting plain{};
    const Setting solid{true, 0, false};
    const Row rows[] = {
        // A short solid trump holding in a nine-card fit: low or top.
        {"A-4-3 opposite six: low", "4s", "A43.AK2.432.432", "KQJ765.76.765.7", "", solid, "S3"},
        {"South dealt four trumps", "4s", "A432.AK2.432.43", "KQJ65.76.765.76", "", solid, "none"},
        {"a trump played", "4s", "A43.AK2.432.432", "KQJ765.76.765.7", "T", solid, "none"},
        {"the trumps not solid", "4s", "A43.AK2.432.432", "KQJ765.76.765.7", "", plain, "none"},
        // Below game, toward partner's single winning trump.
        {"Q-4-3 toward the bare ace: low", "2s", "Q43.AK2.432.432", "A.765.765.7654", "", plain, "S3"},
        {"a game contract", "4s", "Q43.AK2.432.432", "A.765.765.7654", "", plain, "none"},
        {"partner's bare king, the ace out", "2s", "Q43.AK2.432.432", "K.765.765.7654", "", plain, "none"},
    };
    RunRows(MasterGroupSlamRuffs, rows, std::size(rows));
}

TEST(DrawTrumpsMiddleBlock, LowTrumpBeforePartnersSingletonEndsTheBlockWithoutATrump)
{
    // Partner's singleton heart, South void there: the rule would lead a low
    // trump; South holds none, so the block ends without a card.
    struct Case {
        const char* Name;
        const char* South;
        const char* Expected;
        bool Ended;
    } cases[] = {
        {"South with two low trumps: the lowest", "32..AK432.A5432", "S2", true},
        {"South void in trumps: no card, the block ends", "..AK5432.A65432", "none", true},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", c.South, "AKQJT.5.765.76", "", {true, 0, false});
        bool decided = false;
        MasterGroupSlamRuffs(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_EQ(f.MiddleBlockEnded, c.Ended);
    }
}

TEST(DrawTrumpsMiddleBlock, MasterGroupClosingRulesAndTheDefault)
{
    const Setting plain{};
    const Setting marked{false, 0, false, true};
    const Row rows[] = {
        // The default: the top trump, or the second beside partner's equal
        // honour when the trumps are the side's long suit.
        {"the trumps not marked long: the queen", "4s", "QT.AK2.432.432", "AJ2.765.765.765", "", plain, "SQ"},
        {"partner's second trump the nine: the queen", "4s", "QT.AK2.432.432", "A92.765.765.765", "", marked, "SQ"},
        {"South void in trumps: no card", "4s", ".AK2.5432.5432", "AJ2.765.765.765", "", plain, "none"},
        // Five trump honours: the lowest trump by South's count.
        {"T-3-2 beside A-K-Q-J-5: the two", "4s", "T32.A2.432.5432", "AKQJ5.76.765.76", "", plain, "S2"},
        {"South's second trump the nine: the top", "4s", "T92.A2.432.5432", "AKQJ5.76.765.76", "", plain, "ST"},
        {"two trumps played: the top", "4s", "T32.A2.432.5432", "AKQJ.76.765.76", "54", plain, "ST"},
    };
    RunRows(MasterGroupDefault, rows, std::size(rows));
}

TEST(DrawTrumpsMiddleBlock, DefaultLeadsTheSecondTrumpBesidePartnersEqualHonour)
{
    // Q-T beside partner's A-J, the trumps the side's long suit: the ten,
    // while an opponent's top trump is the jack or higher.
    struct Case {
        const char* Name;
        const char* West;
        const char* Expected;
    } cases[] = {
        {"West's K-8: the ten", "K8.QJ.QJ.QJ", "ST"},
        {"West's 9-8: the queen", "98.QJ.QJ.QJ", "SQ"},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", "QT.AK2.432.432", "AJ2.765.765.765", "", {false, 0, false, true});
        PutHandInPlay(kWest, c.West);
        bool decided = false;
        MasterGroupDefault(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

TEST(DrawTrumpsMiddleBlock, CashingTheLedSuitsMasterInPartnersVoid)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Played;
        const char* Expected;
    } cases[] = {
        {"hearts led last, partner void: the ace", "5432..7654.7654", "", "HA"},
        {"partner holds a heart: the top trump", "5432.5.7654.765", "", "SQ"},
        {"five hearts gone: the top trump", "5432..7654.7654", ".KQJT9..", "SQ"},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", "Q32.A32.432.432", c.North, c.Played, {});
        f.LedSuit = kHearts;
        bool decided = false;
        MasterGroupDefault(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_TRUE(f.MiddleBlockEnded);
    }
}

TEST(DrawTrumpsMiddleBlock, DefaultNamesNoCardForALeaderVoidInTrumps)
{
    // The default would lead the top trump; with none held the lead stays
    // undecided for the later rules, and the middle block still ends.
    PrefsKept prefs;
    TDrawTrumpFacts f = SouthOnLead("4s", ".AK2.5432.5432", "AJ2.765.765.765", "", {});
    bool decided = false;
    MasterGroupDefault(decided, f);
    EXPECT_FALSE(decided);
    EXPECT_TRUE(f.MiddleBlockEnded);
}

TEST(DrawTrumpsMiddleBlock, ReachedThroughTheSecondHalf)
{
    // The second half's first rules leave these positions alone; the middle
    // block decides them.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        const char* Expected;
    } cases[] = {
        {"below partner's A-K, eleven trumps counted: low", "Q43.5432.432.43", "AK65.76.765.76", "JT98", "S3"},
        {"the master group's default: the top trump", "KQ32.KQ.5432.432", "AJ5.A5432.765.76", "", "SK"},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, c.Played, {});
        SavedSeat = kSouth;
        bool decided = false;
        DrawTrumpRules2(decided);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
    }
}

TEST(DrawTrumpsMiddleBlock, TopTrumpOnceTheLongGoodSuitsAceHasFallen)
{
    // Whatever the current suit: the top trump, with the trumps noted as the
    // finesse suit; else the default's top trump without that note.
    struct Case {
        const char* Name;
        const char* Played;
        bool Fell;
    } cases[] = {
        {"the heart ace played", ".A..", true},
        {"the heart king played", ".K..", false},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", "Q32.Q32.432.432", "5432.54.765.765", c.Played, {});
        LongFitSuit = 0;
        LongGoodSuit = kHearts;
        bool decided = false;
        MasterGroupDefault(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), "SQ");
        EXPECT_EQ(FinesseSuit, c.Fell ? kSpades : 0);
    }
}

TEST(DrawTrumpsMiddleBlock, LowTrumpThenTheHonourForTheFinesse)
{
    // Nine trumps with the queen out, the ace gone: low from J-8-7-6-5 under
    // partner's K-10, unless a shared side suit without its master makes the
    // jack the card, the trumps then the finesse suit.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Expected;
        i32 Finesse;
    } cases[] = {
        {"hearts without their master: the jack", "J8765.432.A2.A2", "KT98.765.543.543", "SJ", kSpades},
        {"every shared suit with its master: low", "J8765.AK2.A2.A2", "KT98.543.543.543", "S5", 0},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", c.South, c.North, "A", {});
        bool decided = false;
        MasterGroupFirstRules(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_EQ(FinesseSuit, c.Finesse);
        EXPECT_FALSE(RuffPlanF);  // only a slam plans the ruff
    }
}

TEST(DrawTrumpsMiddleBlock, CashTheDealtAceKingSuitAndNoteItAsThePlan)
{
    // Five trump honours between A-K-Q-x and J-10-9-8, South void in
    // partner's hearts and North void in South's diamonds: South cashes the
    // club ace (the side dealt the ace and king, not the queen).
    struct Case {
        const char* Name;
        const char* North;
        const char* Expected;
    } cases[] = {
        {"five trump honours: the club ace", "JT98.76543.54.", "CA"},
        {"four trump honours", "J987.76543.54.", "none"},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("4s", "AKQ2..AK32.5432", c.North, "", {});
        PlanHoldF = true;
        bool decided = false;
        MiddleBlockOpeningRules(decided, f);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        if (decided) {
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}

TEST(DrawTrumpsMiddleBlock, SlamTopTrumpWhenPartnerHoldsTrumpsAndOneSuit)
{
    // K-Q dealt opposite eight trumps: the king, the trumps planned and held,
    // when partner holds only trumps and hearts.
    struct Case {
        const char* Name;
        const char* North;
        bool Fires;
    } cases[] = {
        {"partner with trumps and hearts", "AJT98765.QJT98..", true},
        {"partner with a club too", "AJT98765.QJT9.4.", false},
    };
    PrefsKept prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDrawTrumpFacts f = SouthOnLead("6s", "KQ.AK32.AK32.A32", c.North, "", {true, 0, false});
        bool decided = false;
        MasterGroupSlamRuffs(decided, f);
        EXPECT_TRUE(decided);
        EXPECT_EQ(ChosenSuit, kSpades);
        EXPECT_EQ(PlanHoldF, c.Fires);
        EXPECT_EQ(PlanSuits[0], c.Fires ? kSpades : 0);
        if (c.Fires) {
            EXPECT_EQ(ChosenLeadOf(kSouth, decided), "SK");
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
        }
    }
}
