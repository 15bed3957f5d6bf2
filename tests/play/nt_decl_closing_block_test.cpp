// The closing rules of the declaring side's notrump leads, on fixed
// positions: the side's long fit led from its master, and the last plans.
// Three notrump by South, North the dummy, South on lead at trick 2 after
// winning the diamond ace; hands read spades, hearts, clubs, diamonds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* North;
    const char* South;
    i32 LongFit = 0;                 // the side's long fit as the dispatcher leaves it
    bool KnownVoidDecided = false;   // the known-void rules before decided
};

struct Outcome {
    std::string Lead;
    bool Done = false;
};

Outcome BlockLead(const Position& p)
{
    using Trick = std::vector<std::pair<i32, const char*>>;
    const Trick last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, "...A875", last, 3, 2};
    SetNTDefence(d);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    TargetOpponent = 'b';
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    LongSuitNT = 0;
    FiveCdSuit = -1;
    TrickMargin = 0;
    TopCardScore = 0;
    DevSuit = 0;
    FinesseSuit = 0;
    SuitMemo = 0;
    PlanLeadF = false;
    SecondCdLdF = false;
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    LongFitSuit = p.LongFit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    f.KnownVoidDecided = p.KnownVoidDecided;
    bool Done = false;
    NTDeclClosingBlockRules(Done, f);
    return {ChosenLeadOf(3, Done), Done};
}

} // namespace

// The long fit led from CurSeat's master; without a long fit only the last
// plans are tried, among them the suit whose ace and king are to be knocked
// out (low below the jack, else the top card).
TEST(NTDeclClosingBlock, LongFitAndLastPlans)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"spades the long fit, CurSeat's ace-king: the master led", {"5.8765.5432.6543", "AK32.Q32.Q65.Q3", kSpades},
         "SA"},
        {"no long fit: Q-10-9 opposite J-x-x-x-x, the ace and king out: the jack", {"QT9.8765.543.64", "J7632.Q32.Q65.Q3"},
         "SJ"},
        {"no long fit: Q-J-9 opposite 10-x-x-x-x: low", {"QJ9.8765.543.64", "T7632.Q32.Q65.Q3"}, "S2"},
        {"no long fit and the nine out: nothing", {"QT4.8765.543.64", "J7632.Q32.Q65.Q3"}, "none"},
        {"the known-void rules decided: the master is not led by the first rules",
         {"5.8765.5432.6543", "AK32.Q32.Q65.Q3", kSpades, true}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos).Lead, c.Want);
    }
    Prefs = keep;
}
