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
};

std::string BlockLead(const Position& p)
{
    const Trick1 last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, last, 3, p.Trick};
    d.Contract = "3t";
    SetNTDefence(d);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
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
    return ChosenLeadOf(3, Done);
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
        {"partner's A-J-x-x-x: not four cards, nothing", {"AJ532.65.765.64", "T4.AK32.432.K32", "...A875", 2, false},
         "none"},
        {"the ace gone: CurSeat's K-J doubleton under partner's Q-x-x", {"Q32.654.765.64", "KJ.AK32.432.K32",
                                                                        "A765...A875", 3, true},
         "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos), c.Want);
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
         {"AQ32.654.765.64", "654.AK3.432.K32", "...A875", 2, false}, "none"},
        {"one diamond out above the side's cards, a master outside: given up",
         {"A53.654.765.Q42", "T4.AK2.43.JT963", "...A875", 2, false}, "D3"},
        {"two diamonds out: not given up", {"A532.654.765.Q4", "T4.AK2.43.JT963", "...A875", 2, false}, "none"},
        {"declarer toward dummy's untouched A-J-x-x-x, king and queen out, a 3-3 suit with a winner",
         {"AJ532.A54.76.64", "74.762.AK32.K32", "...A875", 2, false}, "S4"},
        {"dummy's A-10-x-x-x: the jack not second, not led", {"AT532.A54.76.64", "74.762.AK32.K32", "...A875", 2, false},
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos), c.Want);
    }
    Prefs = keep;
}
