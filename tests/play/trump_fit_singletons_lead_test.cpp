// The trump-drawing chain's groups for the trumps as the side's long fit,
// called directly: the low trumps toward partner's winners, the strong
// trump holdings, the singleton leads and dummy's running suit, with the
// services they read. South declares spades and is on lead; North is the
// dummy; the long fit suit is derived as the lead dispatcher derives it.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/singleton_trump_services.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Setting {
    bool Solid = false;     // SolidTrumps
    bool Advanced = false;  // Prefs.Advanced
    i32 Margin = 0;         // TrickMargin
    i32 LedSuit = kClubs;   // the suit led last
};

struct LevelScope {
    decltype(Prefs.Advanced) Advanced = Prefs.Advanced;
    decltype(Prefs.Basic) Basic = Prefs.Basic;
    ~LevelScope()
    {
        Prefs.Advanced = Advanced;
        Prefs.Basic = Basic;
    }
};

void SouthOnLead(const char* call, const char* south, const char* north, const char* played, const Setting& s)
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    TrumpsPlayedEW = PlayedCountOf(kSpades);  // the trumps gone, as the trick loop counts them
    PlanSuits = {};
    PlanActiveF = PlanHoldF = RuffPlanF = PlanKeepF = PlanRecFlag = false;
    SolidTrumps = s.Solid;
    TrickMargin = s.Margin;
    Prefs.Advanced = s.Advanced;
    Prefs.Basic = 0;
    ShortWeakSuit = SuitMemo = RuffPlanSuit = 0;
    LeadPlan = TLeadPlanRec{};
    WinnerMemo = TWinnerMemoRec{};
    OpeningLd = TOpeningLdRec{};
    LeadCard.Suit = s.LedSuit;
    LongFitSuit = LongestCountedFitSuit();
    CurSuit = s.LedSuit;
    ChosenSuit = ChosenCardIdx = 0;
}

// The entry facts the chain's first block takes for the seat on lead.
TDrawTrumpFacts EntryFacts()
{
    TDrawTrumpFacts f;
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.CardsPlayed = CardsPlayedByCurSeat();
    return f;
}

std::string LongFitLead()
{
    TDrawTrumpFacts f = EntryFacts();
    bool decided = false;
    EXPECT_EQ(TrumpLongFitGroup(decided, f), DrawStep::Next);
    return ChosenLeadOf(kSouth, decided);
}

std::string SingletonGroupLead()
{
    TDrawTrumpFacts f = EntryFacts();
    bool decided = false;
    EXPECT_EQ(StrongTrumpsSingletonGroup(decided, f), DrawStep::Next);
    return ChosenLeadOf(kSouth, decided);
}

std::string TopTrumpLead(DrawStep& step)
{
    TDrawTrumpFacts f = EntryFacts();
    bool decided = false;
    step = TopTrumpLeadsSlamPlans(decided, f);
    return ChosenLeadOf(kSouth, decided);
}

struct Case {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    Setting S;
    const char* Expected;
};

} // namespace

TEST(TrumpFitSingletonLeads, LongFitGroupEachRuleOnItsHolding)
{
    LevelScope keep;
    const Setting trumpsLed{false, false, 0, kSpades};
    const Case cases[] = {
        // Low toward partner's touching doubleton winner.
        {"low from A-x-x toward K-Q", "4s", "A5432.AK.AK2.432", "KQ.7654.765.765", "", trumpsLed, "S2"},
        {"partner's doubleton not touching", "4s", "A5432.AK.AK2.432", "KJ.7654.765.765", "", trumpsLed, "none"},
        {"partner holds a third trump", "4s", "A5432.AK.AK2.432", "KQ4.7654.765.65", "", trumpsLed, "none"},
        {"the leader holds two trumps", "4s", "A3.K.A.2", "KQ.7.6.5", "", trumpsLed, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.S);
        EXPECT_EQ(LongFitLead(), c.Expected);
    }
}

TEST(TrumpFitSingletonLeads, SingletonGroupEachRuleOnItsHolding)
{
    LevelScope keep;
    const Setting trumpsLed{false, false, 0, kSpades};
    const Setting partScoreAdvanced{false, true, 1, kSpades};
    const Case cases[] = {
        // The second trump toward partner's king while the ace is out.
        {"jack from Q-J-T-9-2 toward K-x-x", "4s", "QJT92.AK2.AK2.4", "K43.7654.7654.65", "", trumpsLed, "SJ"},
        {"partner's trumps headed by the queen", "4s", "KJT92.AK2.AK2.4", "Q43.7654.7654.65", "", trumpsLed, "none"},
        {"the leader's fourth trump the eight", "4s", "QJT82.AK2.AK2.4", "K43.7654.7654.65", "", trumpsLed, "none"},
        {"the ace of trumps played", "4s", "QJT92.AK2.AK2.4", "K43.7654.7654.65", "A", trumpsLed, "none"},
        // An honour singleton opposite partner's four cards, short of game.
        {"the singleton king opposite four", "2s", "98765.K.AK32.432", "AK4.7654.765.765", "", partScoreAdvanced, "HK"},
        {"the singleton the ten", "2s", "98765.T.AK32.432", "AK4.7654.765.765", "", partScoreAdvanced, "none"},
        {"partner holds three", "2s", "98765.K.AK32.432", "AK4.765.7654.765", "", partScoreAdvanced, "none"},
        {"game bid", "4s", "98765.K.AK32.432", "AK4.7654.765.765", "", partScoreAdvanced, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.S);
        EXPECT_EQ(SingletonGroupLead(), c.Expected);
    }
}

TEST(TrumpFitSingletonLeads, SideReadsOfTrumpsSingletonsAndVoids)
{
    const Setting plain{};
    struct Row {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool OwnsAKQ, ThreeJackPlus;
        i32 PartnerVoid;
    } rows[] = {
        {"A-K-Q of the singleton suit between the hands", "AJ32.A.65432.432", "K54.KQ2.A7.A765", "", true, true, 0},
        {"the queen with the opponents", "AJ32.A.65432.432", "K54.K32.A7.A765", "", false, true, 0},
        {"the king played by the side", "AJ32.A.65432.432", "Q54.Q32.A7.A765", "K", false, true, 0},
        {"two trumps jack or higher", "A432.A.65432.432", "J54.KQ2.A7.A765", "", true, false, 0},
        {"partner void in clubs", "AJ32.A.65432.432", "K54.KQ2.A7654.", "", true, true, kDiamonds},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SouthOnLead("4s", r.South, r.North, r.Played, plain);
        EXPECT_EQ(SideOwnsSingletonSuitAKQ(), r.OwnsAKQ);
        EXPECT_EQ(SideHasThreeTrumpJackPlus(), r.ThreeJackPlus);
        EXPECT_EQ(FirstPartnerVoidSuitHeld(), r.PartnerVoid);
    }
}

TEST(TrumpFitSingletonLeads, TopTrumpLeadsAndTheDeclarerBelowDummysTopTrump)
{
    LevelScope keep;
    const Setting trumpsLed{false, false, 0, kSpades};
    const Case cases[] = {
        // The top of a short holding beside partner's equal top and length.
        {"king from K-Q opposite A-J-4", "4s", "KQ.A2.A2.32", "AJ4.5.5.5", "", trumpsLed, "SK"},
        // With three trumps the declarer is below dummy's ace: its lowest.
        {"three trumps: the lowest trump", "4s", "KQ2.A2.A2.3", "AJ4.5.5.5", "", trumpsLed, "S2"},
        // The queen beside partner's ace while the king is out.
        {"queen from Q-J opposite A-T-x-x", "4s", "QJ.A2.A2.32", "AT43.5.5.5", "", trumpsLed, "SQ"},
        {"jack-high beside the ace: the lowest trump", "4s", "J9.A2.A2.32", "AT43.5.5.5", "", trumpsLed, "S9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.S);
        DrawStep step = DrawStep::Return;
        EXPECT_EQ(TopTrumpLead(step), c.Expected);
        EXPECT_EQ(step, DrawStep::Next);
    }
}

TEST(TrumpFitSingletonLeads, ThePenaltyDoubleOfTheLeftHandOpponent)
{
    PenaltyDblMade = {};
    BidSeat = kSouth;
    EXPECT_FALSE(LhoMadePenaltyDbl());
    PenaltyDoubledBy(kNorth) = true;  // partner's double is not the left-hand opponent's
    EXPECT_FALSE(LhoMadePenaltyDbl());
    PenaltyDoubledBy(LhoOf(kSouth)) = true;
    EXPECT_TRUE(LhoMadePenaltyDbl());
    BidSeat = 0;
    EXPECT_FALSE(LhoMadePenaltyDbl());
    PenaltyDblMade = {};
}
