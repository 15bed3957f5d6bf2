// The last-resort leads' partner-entry block, the long fit suit's first and
// last rules and the rules without a long fit suit, each block called
// directly after the entry facts are taken as the chain's first block takes
// them. South declares spades and is on lead, North is the dummy; the
// opponents' hands are empty.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/finesse.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Block = LastStep (*)(bool&, TLastLeadFacts&);

struct Row {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    i32 Tricks;
    i32 LedSuit;
    void (*Adjust)();
    const char* Want;
    LastStep Step;
};

struct Outcome {
    std::string Lead;
    LastStep Step;
};

Outcome RunBlock(Block block, const Row& r)
{
    LastResortPosition(r.South, r.North, r.Played, r.Tricks, r.Call, r.LedSuit);
    if (r.Adjust) r.Adjust();
    TLastLeadFacts f = LastResortEntryFacts();
    bool decided = false;
    const LastStep step = block(decided, f);
    return {ChosenLeadOf(CurSeat, decided), step};
}

template <std::size_t N>
void RunRows(Block block, const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const Outcome o = RunBlock(block, r);
        EXPECT_EQ(o.Lead, r.Want);
        EXPECT_EQ(o.Step, r.Step);
    }
}

// North, the dummy, is on lead.
void DummyOnLead()
{
    SeatToPlay(kNorth);
    SavedSeat = kNorth;
}

} // namespace

TEST(LastResortPartnerEntryLeads, RulesEachOnTheirPosition)
{
    // Trumps drawn unless a row says otherwise; clubs were led last.
    const Row rows[] = {
        {"no suit in which partner wins a trick: the block is passed", "4s", "AKQ.32.5432.432", "J5.54.876.8765",
         "T9876432", 1, kClubs, nullptr, "none", LastStep::Next},
        {"partner's club ace and South's clubs: continue clubs low", "4s", "AKQ.32.5432.432", "J5.54.A76.A765",
         "T9876432", 1, kClubs, nullptr, "C2", LastStep::Next},
        {"partner's top two hearts win, South short: the top of South's hearts", "4s", "AK.32.5432.5432",
         "J5.AKQ.876.876", "QT9876432", 0, kClubs, nullptr, "H3", LastStep::Next},
        {"A-K doubleton of trumps, trumps out: the ace, a ruffing plan", "4s", "AK.5432.5432.32", "543.A76.A76.A76", "",
         1, kClubs, nullptr, "SA", LastStep::Next},
        {"partner's trumps the entry, a side master in South's hand: the block is left before the ruff lead", "4s",
         "32.AK.5432.32", "J5.Q5432.A765.7", "AKQT98764", 3, kClubs, nullptr, "none", LastStep::Next},
        {"partner's trumps the entry, no side master: low where partner can ruff", "4s", "32.54.5432.32",
         "J5.Q5432.A765.7", "AKQT98764", 3, kClubs, nullptr, "D2", LastStep::Next},
        {"partner's trumps the entry: the pick of a low trump stands undecided", "4s", "32.5432..5432",
         "J5.76.A765.76", "AKQT98764", 3, kClubs, nullptr, "none", LastStep::Next},
    };
    RunRows(PartnerEntrySuitLeads, rows);
    RunBlock(PartnerEntrySuitLeads, rows[3]);
    EXPECT_TRUE(RuffPlanF && PlanHoldF && PlanActiveF);
    EXPECT_EQ(RuffPlanSuit, kSpades);
    EXPECT_EQ(PlanSuits[0], kSpades);
    RunBlock(PartnerEntrySuitLeads, rows[0]);
    EXPECT_EQ(CurSuit, kClubs);
    RunBlock(PartnerEntrySuitLeads, rows[4]);
    EXPECT_EQ(CurSuit, kSpades);
}

TEST(LastResortLongFitLeads, FirstRulesEachOnTheirPosition)
{
    // Hearts are the long fit suit (seven or eight together), trumps drawn.
    const Row rows[] = {
        {"no long fit suit: on to the no-fit rules", "4s", "AKQ.32.5432.432", "J5.54.A76.A765", "T9876432", 1, kClubs,
         nullptr, "none", LastStep::ToNoFitRules},
        {"South holds the master: cash it", "4s", "AK.AKQ32.543.43", "543.54.A76.A765", "QJT98762", 1, kClubs, nullptr,
         "HA", LastStep::Next},
        {"partner's king, the ace and queen out: the second card", "4s", "AK.JT82.543.43", "5.K973.A76.765",
         "QJT9876432.65", 1, kClubs, nullptr, "HT", LastStep::Next},
        // Handed to the later rules, which lead nothing here (the two-card
        // rules are not handed this position and the plan's fallbacks pass).
        {"untouched without top honours: handed to the later rules", "4s", "AK.JT92.543.43", "5.K873.A76.765",
         "QJT9876432", 1, kClubs, nullptr, "none", LastStep::Next},
    };
    RunRows(LongFitSuitLeads, rows);
    RunBlock(LongFitSuitLeads, rows[2]);
    EXPECT_EQ(FinesseSuit, kHearts);
    RunBlock(LongFitSuitLeads, rows[3]);
    // South's top trumps were the suit to cash; the later rules drop trumps
    // as the plan once they are drawn.
    EXPECT_EQ(PlanSuits[0], 0);
}

TEST(LastResortLongFitLeads, LastRulesAndTheNoFitRules)
{
    const Row lastRows[] = {
        {"the current suit's default: the low card", "4s", "AK.JT92.543.43", "5.K873.A76.765", "QJT9876432", 1, kHearts,
         nullptr, "H2", LastStep::ToFinalRules},
        {"below game, the jack gone and the ace out: the king in place of the low card", "2s", "AK.KQ32.543.43",
         "5.87.A76.76543", "QJT9876432.JT65", 1, kHearts, nullptr, "HK", LastStep::ToFinalRules},
        {"at game: the low card stands", "4s", "AK.KQ32.543.43", "5.87.A76.76543", "QJT9876432.JT65", 1, kHearts,
         nullptr, "H2", LastStep::ToFinalRules},
    };
    RunRows(LongFitSuitLastRules, lastRows);

    const Row noFitRows[] = {
        {"the dummy leads low in the suit led before", "4s", "AK.JT92.A43.43", "5.K873.A76.765", "QJT9876432", 1,
         kClubs, DummyOnLead, "C6", LastStep::Next},
        {"the declarer does not", "4s", "AK.JT92.543.43", "5.K873.A76.765", "QJT9876432", 1, kClubs, nullptr, "none",
         LastStep::Next},
    };
    RunRows(NoFitSuitLeads, noFitRows);
}

TEST(LastResortLongFitLeads, CashAfterSplitAceKingSixCardSuitNamesOnlyAHeldCard)
{
    // Clubs split A-10-x opposite K-9-x, untouched; trumps drawn, South has
    // none and nothing to cash; hearts were led last and both hands are
    // short there; the first rules left diamonds current. The lead is the
    // top card of the current suit (the default play would lead low): with
    // no diamond, the rule passes and nothing is named from an empty slot.
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
        bool Decided;
    } cases[] = {
        {"Q-x-x of diamonds: the queen", "..AT2.Q32", "DQ", true},
        {"no diamond: nothing decided", "..AT2.", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, "5.7.K93.876", "AKQJT9876432", 3, "4s", kHearts);
        TLastLeadFacts f = LastResortEntryFacts();
        CurSuit = kDiamonds;
        bool decided = false;
        EXPECT_EQ(LongFitSuitLastRules(decided, f), LastStep::ToFinalRules);
        EXPECT_EQ(decided, c.Decided);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Want);
    }
}
