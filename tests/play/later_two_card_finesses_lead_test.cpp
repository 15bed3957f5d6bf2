// The later lead rules' two-card group, first half, called directly after
// the entry values are taken as the cascade takes them. North declares and
// is on lead after winning every trick so far; South is the dummy. Each row
// sets the working suit (CurSuit) and the plan suit the way the earlier
// groups leave them.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "core/state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    const char* East;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    i32 LedSuit;     // the suit of the ace North led to the last trick, counted as played
    i32 WorkSuit;    // CurSuit and the plan suit on entry
    void (*Adjust)();
    const char* Want;
};

struct Outcome {
    std::string Card;
    bool LongSuitRulesDue = false;
};

Outcome RunGroup(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, 3, r.North, r.South, r.East, r.TrumpsGone, r.LedSuit, true);
    WinnerMemo = TWinnerMemoRec{};
    ClearSeatSuitMemo();
    LeadRuleLatch = false;
    ResetLeadChainDepth();
    PlanSuits[0] = r.WorkSuit;
    CurSuit = r.WorkSuit;
    if (r.Adjust) r.Adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = f.SavedCurSuit;
    bool done = false;
    LaterTwoCardFinesses(done, f);
    return {NorthChoice(done), f.TwoCardLongSuitRulesDue};
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r).Card, r.Want);
    }
}

} // namespace

TEST(LaterTwoCardFinesses, SingletonForPartnerToRuff)
{
    // Four spades, the opponents' trumps still out; North's heart singleton
    // opposite South's void. Clubs are the plan suit.
    const char* east = "T98.KQJ.T98.T98";
    const Row rows[] = {
        {"partner void with a low trump: the singleton", "4s", "AK32.5.KQJ32.432", "Q654..A654.AK765", east, 0, 4, 3,
         nullptr, "H5"},
        {"partner's lowest trump the ten: not this rule", "4s", "AK32.5.KQJ32.432", "QJT..A6543.AK765", east, 0, 4, 3,
         nullptr, "none"},
        {"partner holds a heart: not this rule", "4s", "AK32.5.KQJ32.432", "Q65.2.A654.AK765", east, 0, 4, 3, nullptr,
         "none"},
    };
    RunRows(rows);
}

TEST(LaterTwoCardFinesses, DoubletonUnblocksAndPlayedAce)
{
    // Three notrump; hearts the working suit.
    const Row rows[] = {
        {"Q-2 after the ace fell, the king out: the low card", "3n", "32.Q2.5432.5432", "54.J943.AQ9.QJT9",
         "QJT9.K8765.T9.8", 0, 2, 2, nullptr, "H2"},
    };
    RunRows(rows);
}

TEST(LaterTwoCardFinesses, AceFirstTowardPartnersEntry)
{
    // Three notrump, hearts untouched, South's diamonds the way back.
    const char* east = "QJT9.K87.T98.J8";
    const Row rows[] = {
        {"A-Q opposite no king: low toward the entry", "3n", "32.AQ2.5432.543", "54.J43.Q76.AKQ2", east, 0, 3, 2,
         nullptr, "D3"},
        {"A-2 opposite the queen: low toward the entry", "3n", "32.A2.5432.543", "54.Q4.Q76.AKQ2", east, 0, 3, 2,
         nullptr, "D3"},
        {"A-K-J opposite two small: low toward the entry", "3n", "32.AKJ.5432.543", "54.43.Q76.AKQ2", east, 0, 3, 2,
         nullptr, "D3"},
    };
    RunRows(rows);
}

TEST(LaterTwoCardFinesses, NotrumpEntryRuleNamesACardItHolds)
{
    // Three notrump, the clubs of the plan run (four gone, the ace on top),
    // South's hearts the planned long suit. The rule finds South's entry (the
    // ace of hearts) and leads North's lowest card there: a decision always
    // names a card the leader holds.
    const auto strongHandHeartsPlanned = [] {
        PlanSuits[0] = kClubs;
        SetPlayed("..AKQJ.", kEast);
        HCP = 19;
        LongSuitNT = kHearts;
        SetDeclarerLeadPlan(kSouth, kHearts, true);
    };
    const char* east = "QJT9.QJT.T9.T98";
    const Row rows[] = {
        {"the entry suit's lowest card", "3n", "32.K32.32.5432", "54.A654.54.AKQ6", east, 0, 1, kHearts,
         strongHandHeartsPlanned, "H2"},
        {"a weaker hand: not this rule", "3n", "32.K32.32.5432", "54.A654.54.AKQ6", east, 0, 1, kHearts,
         [] {
             PlanSuits[0] = kClubs;
             SetPlayed("..AKQJ.", kEast);
             HCP = 18;
             LongSuitNT = kHearts;
             SetDeclarerLeadPlan(kSouth, kHearts, true);
         },
         "none"},
    };
    RunRows(rows);
}

TEST(LaterTwoCardFinesses, UnblockAndTheLongSuitHalf)
{
    // Three notrump, hearts the working suit with the ten gone and the ace
    // the one top card out.
    const char* east = "QJT9.A98.T98.T98";
    const auto heartTenGone = [] { SetPlayed(".T..", kEast); };
    const Row rows[] = {
        {"K-J opposite the bare queen: low or top, the jack", "3n", "32.KJ.5432.5432", "54.Q.AQ9.QJT987", east, 0, 1, kHearts,
         heartTenGone, "HJ"},
        {"the ten still out too: not this rule", "3n", "32.KJ.5432.5432", "54.Q.AQ9.QJT987", east, 0, 1, kHearts,
         nullptr, "none"},
    };
    RunRows(rows);
    // Nothing of the first half decides with K-J opposite two low: the
    // long-suit half is due.
    const Row low = {"", "3n", "32.KJ.5432.5432", "54.54.AQ9.QJT98", east, 0, 1, kHearts, nullptr, "none"};
    const Outcome o = RunGroup(low);
    EXPECT_EQ(o.Card, "none");
    EXPECT_TRUE(o.LongSuitRulesDue);
}
