// The tenace and entry rules of the declaring side's notrump leads, on
// fixed positions: the recorded plan continued, cashing, leads toward
// partner's honours and the slam leads. Three notrump by South, North the
// dummy, South on lead at trick 2 after winning the diamond ace unless a
// row says otherwise; hands read spades, hearts, clubs, diamonds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct Position {
    const char* North;
    const char* South;
    const char* Played = "...A875";
    const char* Contract = "3t";
    i32 Leader = 3;
    Trick Last = {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    void (*Memos)() = nullptr;  // plan state set after the table
};

struct Outcome {
    std::string Lead;
    bool Done = false;
};

void ClearMemos()
{
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    NTSlamSuitMarks = {};
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    LongSuitNT = 0;
    TrickMargin = 0;
    LongFitSuit = 0;
    FinesseSuit = 0;
    SuitPlanSet = false;
    PlanLeadF = false;
    NTSlamLdMadeF = false;
    NoMasterSuit = 0;
    SuitMemo = 0;
    KeepSuit = 0;
    DevSuit = 0;
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

// The block alone, after the entry values are loaded as the routine loads
// them.
Outcome BlockLead(const Position& p)
{
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, p.Last, p.Leader, 2};
    d.Contract = p.Contract;
    SetNTDefence(d);
    ClearMemos();
    if (p.Memos) p.Memos();
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    bool Done = false;
    NTDeclTenaceBlockRules(Done, f);
    return {ChosenLeadOf(p.Leader, Done), Done};
}

void PlanInSpadesBySouth() { SetDeclarerLeadPlan(3, kSpades, false); }

} // namespace

// The recorded plan's suit held by CurSeat: its top card, the plan kept
// while both hands still hold two cards, and the card withdrawn when the
// side has no master there.
TEST(NTDeclTenaceBlock, RecordedPlanContinued)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
        i32 PlanSuit;
    } cases[] = {
        {"both hands hold two: the top card, the plan kept",
         {"54.8765.5432.643", "AK32.K32.A6.K2", "...A875", "3t", 3, {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
          PlanInSpadesBySouth},
         "SA", kSpades},
        {"partner holds one: the top card, the plan given up",
         {"5.8765.5432.6543", "AK32.K32.A6.K2", "...A875", "3t", 3, {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
          PlanInSpadesBySouth},
         "SA", 0},
        {"no plan recorded: nothing", {"5.8765.5432.6543", "AK32.K32.A6.K2"}, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos).Lead, c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.PlanSuit);
    }
    Prefs = keep;
}

// The plan suit without a master: its top card is withdrawn, Done cleared.
TEST(NTDeclTenaceBlock, PlanCardWithdrawnWithoutMaster)
{
    const TPrefsRec keep = Prefs;
    const Outcome o = BlockLead({"5.8765.5432.6543", "Q432.K32.A6.K2", "...A875", "3t", 3,
                                 {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}}, PlanInSpadesBySouth});
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    Prefs = keep;
}

// Entries and partner's honours, no master of CurSeat's anywhere.
TEST(NTDeclTenaceBlock, LeadsTowardPartner)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"partner's K-x-x-x, seven together: low toward it", {"K765.8765.543.64", "543.Q32.KJ2.Q32"}, "S3"},
        {"partner's K-x-x, six together: not led", {"K76.8765.5432.64", "543.Q32.KJ2.Q32"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos).Lead, c.Want);
    }
    Prefs = keep;
}

void SlamMarkInHearts() { NTSlamSuitMark(kHearts) = true; }

// The slam leads: low toward partner's winners in the suit marked for the
// slam, declarer longer there.
TEST(NTDeclTenaceBlock, SlamMarkedSuit)
{
    const TPrefsRec keep = Prefs;
    const Trick last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"hearts marked, partner's A-K doubleton: low toward it",
         {"432.AK.5432.654", "765.5432.Q65.Q32", "...A875", "6t", 3, last, SlamMarkInHearts}, "H2"},
        {"nothing marked: no slam lead", {"432.AK.5432.654", "765.5432.Q65.Q32", "...A875", "6t", 3, last}, "none"},
        {"hearts marked below the slam: no slam lead",
         {"432.AK.5432.654", "765.5432.Q65.Q32", "...A875", "3t", 3, last, SlamMarkInHearts}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos).Lead, c.Want);
    }
    Prefs = keep;
}
