// The last-resort leads' trump-control block, called directly after the
// entry facts are taken as the chain's first block takes them. South
// declares and is on lead, North is the dummy; the opponents' hands are
// empty unless a row deals them cards.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    i32 Tricks;
    void (*Adjust)();
    const char* Want;
};

std::string RunBlock(const Row& r)
{
    LastResortPosition(r.South, r.North, r.Played, r.Tricks, r.Call);
    if (r.Adjust) r.Adjust();
    TLastLeadFacts f = LastResortEntryFacts();
    bool decided = false;
    EXPECT_EQ(TrumpControlHonourSuits(decided, f), LastStep::Next);
    return ChosenLeadOf(kSouth, decided);
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunBlock(r), r.Want);
    }
}

} // namespace

TEST(LastResortTrumpControlLeads, OpponentsHoldTheTopTrumpAndTwoTrumps)
{
    // The opponents hold the spade ace and one more spade.
    const Row rows[] = {
        {"the second trump beats theirs: the top trump", "4s", "QJ2.K32.32.32", "654.A54.A5.54", "KT987", 3,
         [] { PutHandInPlay(2, "A3.QJ.QJ.QJ"); }, "SQ"},
        {"East's jack beats the second trump: a low trump", "4s", "Q32.K32.32.32", "654.A54.A5.54", "KT987", 3,
         [] { PutHandInPlay(2, "AJ.QJ.QJ.QJ"); }, "S2"},
        {"three trumps out: not this rule", "4s", "Q32.K32.32.32", "654.A54.A5.54", "KT98", 3,
         [] { PutHandInPlay(2, "AJ7.QJ.QJ.QJ"); }, "none"},
    };
    RunRows(rows);
}

TEST(LastResortTrumpControlLeads, SingletonTrumpHonourAfterTrickOneHoldsThePlan)
{
    const Row rows[] = {
        {"a part score, six trumps with the top three: the bare king", "2s", "K.5432.5432.432", "AQ543.K76.K7.K6",
         "..AQJT", 1, nullptr, "SK"},
        {"seven trumps: not this rule", "2s", "K.5432.5432.432", "AQ5432.K76.K7.K", "..AQJT", 1, nullptr, "none"},
        {"after the second trick: not this rule", "2s", "K.5432.543.432", "AQ543.K76.K.K6", "..AQJT9876", 2, nullptr,
         "none"},
    };
    RunRows(rows);
    RunBlock(rows[0]);
    EXPECT_TRUE(PlanHoldF);
}

TEST(LastResortTrumpControlLeads, KingQueenSuitMissingTheAce)
{
    // Trumps drawn; South's K-x-x of hearts beside North's queen, the ace
    // out: low toward the queen; with North longer and both tops the jack
    // or higher, the king. With the ace gone the king is a promoted master
    // and the promoted-card rule before cashes it.
    const Row rows[] = {
        {"partner shorter: the low card stands", "4s", "AKQ.K32.543.43", "J5.Q5.AKQ.AKQ5", "T9876432", 2, nullptr, "H2"},
        {"partner longer, both heads the jack or higher: the king", "4s", "AKQ.K32.543.43", "J5.Q543.AKQ.AK",
         "T9876432", 2, nullptr, "HK"},
        {"the ace gone: the promoted king", "4s", "AKQ.K32.543.43", "J5.Q5.AKQ.AKQ5", "T9876432.A", 2, nullptr, "HK"},
    };
    RunRows(rows);
}
