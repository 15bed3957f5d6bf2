// The last-resort leads' first stretch, called directly (the blocks after
// it are built later): the marked long suit, the cashing rules' pass and the
// declarer's rules in the side's long fit suit. South declares spades and
// is on lead; North is the dummy; the long fit suit is derived as the lead
// dispatcher derives it.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SouthOnLead(const char* call, const char* south, const char* north, const char* played = "", i32 tricks = 3)
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    PlayCounts.TricksNS = tricks;  // the side has won every trick
    for (i32 s = 1; s <= 4; ++s) AceSuitMark(s) = false;
    TrumpsPlayedEW = PlayedCountOf(kSpades);  // the trumps gone, as the trick loop counts them
    SavedSeat = kSouth;
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = PlanLeadF = false;
    FinesseSuit = 0;
    SolidTrumps = false;
    AgreedStrainNS = AgreedStrainEW = 'b';  // no suit agreed, as each deal starts
    TrickMargin = 0;
    LeadPlan = TLeadPlanRec{};
    LeadCard.Suit = kClubs;  // the last trick was led in clubs
    LongFitSuit = LongestCountedFitSuit();
    ChosenSuit = ChosenCardIdx = 0;
}

std::string FirstStretchLead(TLastLeadFacts& facts)
{
    bool decided = false;
    LastResortOpeningRules(decided, facts);
    return ChosenLeadOf(kSouth, decided);
}

std::string FirstStretchLead()
{
    TLastLeadFacts facts;
    return FirstStretchLead(facts);
}

struct AdvancedOff {
    decltype(Prefs.Advanced) Saved = Prefs.Advanced;
    AdvancedOff() { Prefs.Advanced = 0; }
    ~AdvancedOff() { Prefs.Advanced = Saved; }
};

} // namespace

TEST(LastResortLeads, LongFitRulesEachOnItsHolding)
{
    AdvancedOff basic;
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        i32 Tricks;
        bool HeartsMarked;
        const char* Expected;
    } cases[] = {
        // Partner's long hearts are good: the trumps are drawn first.
        {"partner's A-J-10 sixth over the king: the top trump", "4s", "AKQ2.K2.5432.43", "543.AJT987.2.52", "", 3, false, "SA"},
        {"partner holds four hearts", "4s", "AKQ2.K2.5432.43", "543.AJT9.52.652", "", 3, false, "none"},
        // Without a trump, the short king goes under partner's touching ace.
        {"K-x under partner's ace: the king", "4s", ".K2.5432.5432", "AKQ543.AJT987.2.", "", 3, false, "HK"},
        {"partner's hearts headed by the queen: no master", "4s", ".K2.5432.5432", "AKJ543.QJT987.2.", "", 3, false, "none"},
        // Trumps drawn, a fresh long suit with the jack and ten out.
        {"Q-9-8-x opposite A-K-8-x: the nine", "4s", ".Q97.AKQ5.65432", "AKQJT.AK86.32.2", "98765432", 3, true, "H9"},
        // Without the second-card lead, low toward partner's higher top.
        {"hearts not marked long: low toward partner", "4s", ".Q97.AKQ5.65432", "AKQJT.AK86.32.2", "98765432", 3, false, "H7"},
        {"the heart ten gone: low toward partner", "4s", ".Q97.AKQ5.65432", "AKQJT.AK86.32.2", "98765432.T", 3, true, "H7"},
        // Long trumps in the declarer's hand, partner with one.
        {"a part score, trick 5: the top trump", "2s", "AQJ98765.2.432.", "4.A5432.7654.543", "", 4, false, "SA"},
        {"trick 4", "2s", "AQJ98765.2.432.", "4.A5432.7654.543", "", 3, false, "none"},
        {"partner holds two trumps", "2s", "AQJ98765.2.432.", "43.A5432.765.543", "", 4, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.Tricks);
        LongSuitMarksNS.Suits[kHearts].Marked = c.HeartsMarked;
        LongSuitMarksNS.Any = c.HeartsMarked;
        EXPECT_EQ(FirstStretchLead(), c.Expected);
    }
}

TEST(LastResortLeads, LongTrumpsInHandSetTheHoldPlan)
{
    AdvancedOff basic;
    SouthOnLead("2s", "AQJ98765.2.432.", "4.A5432.7654.543", "", 4);
    ASSERT_EQ(LongFitSuit, kSpades);
    EXPECT_EQ(FirstStretchLead(), "SA");
    EXPECT_TRUE(PlanHoldF);
}

TEST(LastResortLeads, NothingFiresCurrentSuitBackOnTheLedSuit)
{
    AdvancedOff basic;
    SouthOnLead("4s", ".K2.5432.5432", "AKJ543.QJT987.2.");
    TLastLeadFacts facts;
    EXPECT_EQ(FirstStretchLead(facts), "none");
    EXPECT_EQ(LongFitSuit, kHearts);
    EXPECT_EQ(CurSuit, kClubs);
    EXPECT_EQ(facts.LedSuit, kClubs);  // the block's start kept for the blocks after
    EXPECT_TRUE(facts.IsDecl);
    EXPECT_EQ(facts.Partner, kNorth);
    EXPECT_EQ(facts.Trumps, kSpades);
}

TEST(LastResortLeads, MarkedLongSuitPlannedOnceTheTrumpsAreDrawn)
{
    // Hearts are marked long and the trumps are drawn: the advanced player
    // plans hearts and hands the lead to the later lead rules, leaving the
    // current suit on hearts; their long-fit branch leads the plan suit's
    // top card, the queen under partner's ace-king. The basic player goes
    // on with the suit led.
    const auto saved = Prefs.Advanced;
    struct Case {
        const char* Name;
        i32 Advanced;
        i32 PlanSuit;
        i32 CurSuitAfter;
    } cases[] = {
        {"advanced", 1, kHearts, kHearts},
        {"basic", 0, 0, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Prefs.Advanced = c.Advanced;
        SouthOnLead("4s", ".Q97.AKQ5.65432", "AKQJT.AK86.32.2", "98765432");
        LongSuitMarksNS.Suits[kHearts].Marked = true;
        LongSuitMarksNS.Any = true;
        AceSuitMark(kHearts) = true;
        TLastLeadFacts facts;
        const std::string lead = FirstStretchLead(facts);
        EXPECT_EQ(PlanSuits[0], c.PlanSuit);
        if (c.Advanced) {
            EXPECT_EQ(CurSuit, c.CurSuitAfter);
            EXPECT_EQ(lead, "HQ");  // the later lead rules have the lead
        }
    }
    Prefs.Advanced = saved;
}

TEST(LastResortLeads, SafeContractWithTrumpsDrawnPassesTheStretch)
{
    // South keeps a trump, the trumps are drawn and the top tricks carry
    // the contract: the cashing rules have the lead (low toward partner's
    // heart ace), and the long-fit rules (the king under partner's ace) do
    // not run.
    AdvancedOff basic;
    SouthOnLead("1s", "A.K2.5432.5432", "KQJT.AJT987.2.", "98765432", 6);
    EXPECT_EQ(FirstStretchLead(), "H2");
    SouthOnLead("1s", ".K2.5432.5432", "KQJT.AJT987.2.", "A98765432", 6);
    EXPECT_EQ(FirstStretchLead(), "HK");  // without a trump the stretch runs
}

TEST(LastResortLeads, ThroughTheChainsEntry)
{
    // The whole last-resort chain from its entry: its first stretch decides
    // the long-trump lead, the trump-control rules the K-Q suit, and a
    // position none of its own rules fits goes on to its extra rules.
    AdvancedOff basic;
    SouthOnLead("2s", "AQJ98765.2.432.", "4.A5432.7654.543", "", 4);
    bool decided = false;
    LeadRulesLast(decided);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "SA");
    // The king beside partner's Q-J, the ace out: the K-Q suit is led, the king first.
    SouthOnLead("4s", ".K2.5432.5432", "AKJ543.QJT987.2.");
    decided = false;
    LeadRulesLast(decided);
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "HK");
    SouthOnLead("4s", "..65432.65432", "KQJ5432.QJT987..");
    decided = false;
    LeadRulesLast(decided);
    // None of the chain's own rules fits: its extra rules end with the card
    // the discard choice gives.
    EXPECT_EQ(ChosenLeadOf(kSouth, decided), "D2");
}
