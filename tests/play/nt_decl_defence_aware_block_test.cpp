// The defence-aware rules of the declaring side's notrump leads: the
// unblocking leads of short honours, on fixed positions. Three notrump by
// South, North the dummy; hands read spades, hearts, clubs, diamonds.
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
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick1 = std::vector<std::pair<i32, const char*>>;

struct Position {
    const char* North;
    const char* South;
    const char* Played;
    i32 Trick;
    bool Advanced;
    i32 MarkLong = 0;  // a suit marked long for the side before the block runs
    i32 BothOut = 0;   // a suit both opponents have shown out of
};

std::string BlockLead(const Position& p)
{
    const Trick1 last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, last, 3, p.Trick};
    d.Contract = "3t";
    SetNTDefence(d);
    ShowedOut = {};
    if (p.BothOut != 0) ShowedOutOf(2, p.BothOut) = ShowedOutOf(4, p.BothOut) = true;
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    LongSuitMarked = {};
    // The side has won every trick so far; no memo or slam mark is left
    // from another deal.
    PlayCounts.TricksNS = p.Trick - 1;
    NTShortfallF = false;
    SuitMemo = 0;
    NoMasterSuit = 0;
    NTSlamSuitMarks = {};
    AceSuitMarks = {};
    SavedSeat = 3;
    if (p.MarkLong != 0) MarkLongSuit(p.MarkLong);
    Prefs.Advanced = p.Advanced ? 1 : 0;
    LongSuitNT = 0;
    TrickMargin = 0;
    LongFitSuit = 0;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    bool Done = false;
    NTDeclDefenceAwareBlockRules(Done, f);
    std::string lead = ChosenLeadOf(3, Done);
    // A lead that became the declaring side's plan, from this hand.
    if (Done && PlanSuits[0] == ChosenSuit && LeadPlan.DeclSuit == ChosenSuit) lead += "/plan";
    return lead;
}

// "!X": the rule under test did not choose X (a later rule of the block
// may still lead).
void ExpectLead(const std::string& got, const std::string& want)
{
    if (!want.empty() && want[0] == '!')
        EXPECT_NE(got, want.substr(1));
    else
        EXPECT_EQ(got, want);
}

} // namespace

TEST(NTDeclDefenceAwareBlock, UnblockingLeads)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"CurSeat's ten doubleton under partner's A-J-x-x", {"AJ32.654.765.64", "T4.AK32.432.K32", "...A875", 2, false},
         "ST"},
        {"partner's A-J-x-x-x: not four cards, not unblocked", {"AJ532.65.765.64", "T4.AK32.432.K32", "...A875", 2, false},
         "!ST"},
        {"the ace gone: CurSeat's K-J doubleton under partner's Q-x-x", {"Q32.654.765.64", "KJ.AK32.432.K32",
                                                                        "A765...A875", 3, true},
         "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectLead(BlockLead(c.Pos), c.Want);
    }
    Prefs = keep;
}

// Rules on fresh fits and suits with one card left out: each row is decided
// by the rule it names.
TEST(NTDeclDefenceAwareBlock, FitAndLastCardLeads)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"seven-card spade fit, three small here, the side's ace and king: started",
         {"AK32.654.765.64", "654.AK3.432.K32", "...A875", 2, false}, "S4"},
        {"seven-card fit without the side's king: not started",
         {"AQ32.654.765.64", "654.AK3.432.K32", "...A875", 2, false}, "!S4"},
        {"one diamond out above the side's cards, a master outside: given up",
         {"A53.654.765.Q42", "T4.AK2.43.JT963", "...A875", 2, false}, "D3"},
        {"two diamonds out: not given up", {"A532.654.765.Q4", "T4.AK2.43.JT963", "...A875", 2, false}, "!D3"},
        {"declarer toward dummy's untouched A-J-x-x-x, king and queen out, a 3-3 suit with a winner",
         {"AJ532.A54.76.64", "74.762.AK32.K32", "...A875", 2, false}, "S4/plan"},
        {"dummy's A-10-x-x-x: the jack not second, not planned", {"AT532.A54.76.64", "74.762.AK32.K32", "...A875", 2, false},
         "!S4/plan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectLead(BlockLead(c.Pos), c.Want);
    }
    Prefs = keep;
}

// The side's longest marked suit late in the play, the suits both
// opponents have left, and the last leads by suit pattern.
TEST(NTDeclDefenceAwareBlock, LongestMarkedSuitAndLastLeads)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"late, spades marked long with dummy the long hand: the top spade",
         {"AK32...", "Q5.2.3.", "...A875", 10, false, kSpades}, "SQ"},
        {"late, spades marked long with this hand the long hand: the suit's own lead card, its master ace",
         {"5.2.3.4", "AK32...", "...A875", 10, false, kSpades}, "SA"},
        {"A-Q-J-10 of hearts here, the king played: the ace",
         {"765.654.765.543", "J32.AQJT.43.K43", ".K..A875", 2, false}, "HA"},
        {"A-K-x of hearts opposite dummy's Q-x: low toward the queen",
         {"765.Q6.765.65432", "J32.AK3.432.K43", "...A875", 2, false}, "H3"},
        {"both opponents out of diamonds, the master here, dummy shorter: low toward dummy",
         {"765.654.7654.32", "J32.J32.43.KQ43", "...A875", 5, false, 0, kDiamonds}, "D3"},
        {"the same without the show-outs: nothing", {"765.654.7654.32", "J32.J32.43.KQ43", "...A875", 5, false},
         "none"},
        {"K-x here opposite dummy's A-x-x-x: the king", {"A532.654.765.543", "K4.A732.432.K32", "...A875", 2, false},
         "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectLead(BlockLead(c.Pos), c.Want);
    }
    Prefs = keep;
}
