// The plan-suit branch's rules for ruffs toward partner and runs of the
// plan suit, called directly after the entry values are taken as the
// cascade takes them, and the two reads of partner's hand they use. North
// declares and is on lead after winning every trick so far; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/partner_singleton_and_long_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    const char* East;
    const char* Played;  // every card played so far, by East
    i32 WorkSuit;        // CurSuit and the plan suit on entry
    void (*Adjust)();
    const char* Want;
    bool ToClosing;      // the stretch sends the cascade to its closing rules
    i32 PlanAfter;       // the plan suit it leaves
};

void Position(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, 3, r.North, r.South, r.East, 0, kClubs, false);
    SetPlayed(r.Played, kEast);
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    PlanSuits[0] = r.WorkSuit;
    CurSuit = r.WorkSuit;
    if (r.Adjust) r.Adjust();
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r);
        TLaterLeadFacts f = LaterLeadEntryValues();
        CurSuit = f.SavedCurSuit;
        bool done = false;
        const LaterStep step = LaterPartnerRuffsAndPlanRuns(done, f);
        EXPECT_EQ(NorthChoice(done), r.Want);
        EXPECT_EQ(step == LaterStep::ToClosing, r.ToClosing);
        EXPECT_EQ(PlanSuits[0], r.PlanAfter);
    }
}

} // namespace

TEST(LaterPartnerRuffsAndRuns, PartnerVoidInTheWorkingSuit)
{
    // Four spades, hearts the working suit with the ace out and South void
    // there; the opponents' trumps still out.
    const char* north = "QJ98.KQ2.432.432";
    const char* south = "7654..AKQ65.AK5";
    const char* east = "AKT.AJT9.JT9.QJT";
    const Row rows[] = {
        {"no master: low or top for partner to ruff", "4s", north, south, east, "", kHearts, nullptr, "H2", true, kHearts},
        {"an active side-suit plan partner ruffs: the stretch passed over", "4s", north, south, east, "", kHearts,
         [] { PlanActiveF = true; }, "none", true, kHearts},
    };
    RunRows(rows);
}

TEST(LaterPartnerRuffsAndRuns, SlamSingletonIntoPartnersVoid)
{
    // Six spades, the opponents' last trump the ace; North's club and
    // diamond singletons, hearts (A-K) the working suit.
    const char* north = "QJ98.AK32.5.2";
    const char* south = "7654.5432..";
    const char* east = "A.QJT.KQJ.KQJ";
    const Row rows[] = {
        {"both singleton suits void opposite: the first one", "6s", north, south, east, "KT32...", kHearts, nullptr,
         "C5", true, kHearts},
        {"partner holds a club: the diamond", "6s", north, "7654.5432.9.", east, "KT32...", kHearts, nullptr, "D2",
         true, kHearts},
        {"a game: not this rule", "4s", north, south, east, "KT32...", kHearts, nullptr, "none", false, kHearts},
    };
    RunRows(rows);
}

TEST(LaterPartnerRuffsAndRuns, PlansDroppedWithoutDeciding)
{
    const Row rows[] = {
        {"trumps the plan with the top trump out: the plan dropped", "4s", "QJ98.AK2.AK2.432", "7654.543.543.765",
         "A.QJT.QJT.KQJ", "KT32...", kSpades, nullptr, "none", true, 0},
        {"notrump, partner's seven hearts to A-K-Q: the plan dropped", "3n", "AK2.2.KQ32.5432", "3.AKQ8765.54.76",
         "QJT9.JT9.AJT.AKQ", "", kClubs, nullptr, "none", true, 0},
    };
    RunRows(rows);
}

TEST(LaterPartnerRuffsAndRuns, PartnerReads)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Singleton;   // FindSuitToPartnerSingletonWinner
        i32 Suit;         // the suit it names
        bool LongAkq;     // PartnerHasLongAKQSuit
    };
    const Case cases[] = {
        {"partner's lone ace of hearts opposite three low", "Q2.876.KQ32.5432", "AKJ76.A.54.76543", true, kHearts,
         false},
        {"the leader's hearts headed by the ten: no suit", "Q2.T76.KQ32.5432", "AKJ76.A.54.76543", false, 0, false},
        {"partner's lone king with the ace out: no suit", "Q2.876.KQ32.5432", "AKJ76.K.54.76543", false, 0, false},
        {"partner's seven hearts to A-K-Q", "Q2.2.KQ32.5432", "3.AKQ8765.54.765", false, 0, true},
        {"six of them: not long enough", "Q2.2.KQ32.5432", "32.AKQ876.54.765", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 0, c.North, c.South, "T9843..AJT.", 0, kClubs, false);
        ChosenSuit = 0;
        EXPECT_EQ(FindSuitToPartnerSingletonWinner(), c.Singleton);
        EXPECT_EQ(ChosenSuit, c.Suit);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(PartnerHasLongAKQSuit(), c.LongAkq);
    }
}
