#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_cascade_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North declares spades and leads after `tricks` tricks with hearts chosen;
// South is the dummy; `trumpsGone` of the opponents' trumps have gone. The
// side's first bid was at `sideLevel` ('2' or '3').
struct Lead {
    TLeadFacts Facts;
    bool Done = false;
};

Lead HeartsChosen(i32 tricks, const char* north, const char* south, i32 trumpsGone, char sideLevel)
{
    NorthToLeadAfterAce("4s", tricks, north, south, "...", trumpsGone, kDiamonds, false);
    Lead l;
    l.Facts = CascadeFacts();
    // The side's first bid, as the auction record gives it to the facts.
    l.Facts.SideFirst = TCallRec{static_cast<WideChar>(sideLevel), 's', 'N'};
    ChosenSuit = kHearts;
    return l;
}

std::string CardFor(Lead& l)
{
    ChosenSuitCardRules(l.Done, l.Facts);
    return NorthChoice(l.Done);
}

} // namespace

// After a first bid at the three-level the lowest card is chosen, then moved
// one card up when dummy is as long, unless the top two cards are equals in
// three; a finesse toward partner's A-10 late in the play leads the top.
// After a lower first bid the card rules decide: the top from a short
// honour holding opposite partner's length, else the lowest card.
TEST(ChosenSuitCardRules, LowestCardAndTheRulesAfterIt)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        char SideLevel;
        bool DrawChosen;
        const char* Want;
    } cases[] = {
        {"three-level: the card above the lowest", 1, "AKQ2.K32.32.32", "J543.654.54.54", 0, '3', false, "H3"},
        {"three-level: K-Q-x keeps the lowest", 1, "AKQ2.KQ2.32.32", "J543.654.54.54", 0, '3', false, "H2"},
        {"three-level: trumps chosen for drawing", 1, "AKQ2.K32.32.32", "J543.654.54.54", 0, '3', true, "H2"},
        {"late, trumps drawn: J-x-x toward A-10-x", 6, "32.J32..", ".AT5..432", 11, '3', false, "HJ"},
        {"late: A-9-x opposite", 6, "32.J32..", ".A95..432", 11, '3', false, "H3"},
        {"two-level: Q-x opposite A-K-x-x", 1, "AKQ2.Q2.432.32", "J543.AK43.5.54", 0, '2', false, "HQ"},
        {"two-level: Q-x opposite A-x-x-x", 1, "AKQ2.Q2.432.32", "J543.A543.5.54", 0, '2', false, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lead l = HeartsChosen(c.Tricks, c.North, c.South, c.TrumpsGone, c.SideLevel);
        DrawTrumpsChosenF = c.DrawChosen;
        FinesseSuit = 0;
        EXPECT_EQ(CardFor(l), c.Want);
        EXPECT_EQ(FinesseSuit, std::string(c.Want) == "HJ" ? kHearts : 0);
    }
    DrawTrumpsChosenF = false;
}

// A hand of trumps and the chosen suit with nine trumps between the hands:
// the plan is held and the trump-drawing chain leads.
TEST(ChosenSuitCardRules, TrumpsDrawnFirstBeforeATwoSuiter)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Held;
    } cases[] = {
        {"spades and hearts, nine trumps", "AKQ32.K32..", "J954.654.543.5", true},
        {"eight trumps", "AKQ32.K32..", "J54.654.5432.54", false},
        {"three suits", "AKQ32.K32.2.", "J954.654.543.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lead l = HeartsChosen(1, c.North, c.South, 0, '2');
        PlanHoldF = false;
        const std::string card = CardFor(l);
        EXPECT_EQ(PlanHoldF, c.Held);
        if (!c.Held) {
            EXPECT_EQ(card, "H2");
        }
    }
}

// An opponent has shown out of the chosen suit while trumps are out: with
// nine trumps as the side's long suit a ruffing plan goes to the later lead
// rules and is dropped again when they do not decide; otherwise nothing is
// led and CurSuit goes back to the suit led last.
TEST(ChosenSuitCardRules, ShowOutInTheChosenSuitWithTrumpsOut)
{
    struct Case {
        const char* Name;
        const char* South;
        bool ShowOut;
        const char* Want;
    } cases[] = {
        {"no show-out: the lowest heart", "J54.654.5432.54", false, "H2"},
        {"show-out, eight trumps", "J54.654.5432.54", true, "none"},
        {"show-out, nine trumps", "J543.654.543.54", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lead l = HeartsChosen(1, "AKQ2.K32.32.32", c.South, 0, '2');
        if (c.ShowOut) ShowedOutOf(kEast, kHearts) = true;
        MarkStartLongSuits();
        CurSuit = kClubs;
        EXPECT_EQ(CardFor(l), c.Want);
        if (c.ShowOut) {
            EXPECT_EQ(CurSuit, kDiamonds);
            EXPECT_FALSE(PlanHoldF || RuffPlanF);
            EXPECT_EQ(PlanSuits[0], 0);
        }
    }
    ShowedOut = {};
}

// After the side's overcall against the opponents' three-level opening, the
// lowest trump becomes the low or top trump when partner's singleton is in
// the opponents' suit. When partner's singleton is elsewhere, the finder
// has moved ChosenSuit: the lowest trump chosen before still stands, in
// trumps, not a card of that other suit.
TEST(ChosenSuitCardRules, TrumpAfterTheSidesOvercallStaysInTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
        bool PlanNoted;
    } cases[] = {
        {"partner's singleton in their suit", "J3.5..5432", "S2", true},
        {"partner's last singleton elsewhere", "J3.5.4.532", "S2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lead l = HeartsChosen(1, "AK2.6.432.32", c.South, 8, '3');
        Auction.FirstBidEW = TCallRec{'3', 'h', 'W'};
        OvercallerNS = 'N';
        OvercallerEW = ' ';
        ChosenSuit = kSpades;
        PlanRecFlag = false;
        EXPECT_EQ(CardFor(l), c.Want);
        EXPECT_EQ(PlanRecFlag, c.PlanNoted);
    }
    Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
}
