// The long-suit rules of the declaring side's notrump leads: the suit the
// side sets up and the card led in it, on fixed positions. Three notrump
// by South, North the dummy, South on lead at trick 2 after winning the
// diamond ace; hands read spades, hearts, clubs, diamonds.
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
#include "play/predicates/trick_one_tests.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* North;
    const char* South;
    const char* Played = "...A875";
    const char* Contract = "3t";
    bool LhoOpened = false;  // West opened one heart, nobody overcalled
};

struct Outcome {
    std::string Lead;
    bool Done = false;
};

// The block alone, after the entry values are loaded as the routine loads
// them, with the play memos the block reads cleared.
Outcome BlockLead(const Position& p)
{
    using Trick = std::vector<std::pair<i32, const char*>>;
    const Trick last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, last, 3, 2};
    d.Contract = p.Contract;
    SetNTDefence(d);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    if (p.LhoOpened) Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    LongSuitNT = 0;
    TrickMargin = 0;
    LongFitSuit = 0;
    FinesseSuit = 0;
    SuitPlanSet = false;
    PlanLeadF = false;
    SuitMemo = 0;
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    bool Done = false;
    NTDeclLongSuitBlockRules(Done, f);
    return {ChosenLeadOf(3, Done), Done};
}

} // namespace

// The card led in the set-up suit (spades throughout, the king out): each
// row differs from its neighbour in the one holding the rule it names reads.
// A suit to set up has one of its ace, king and queen out and its jack with
// the side.
TEST(NTDeclLongSuitBlock, CardInTheSetUpSuit)
{
    const TPrefsRec keep = Prefs;
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"partner's bare ace wins: low toward it", {"A.8765.5432.643", "QJ5432.K32.A6.K2"}, "S2"},
        {"partner's bare ten beside CurSeat's length: low, the suit planned", {"T.8765.5432.643", "AKJ432.K32.A6.K2"},
         "S2"},
        {"partner's bare nine: the set-up suit's top card", {"9.8765.5432.643", "AKJ432.K32.A6.K2"}, "SA"},
        {"partner's king over CurSeat's queen-jack: low toward it", {"K.8765.5432.643", "QJ5432.K32.A6.K2"}, "S2"},
        {"the side's ace and king, partner shorter: low from declarer's length", {"A76.8765.543.64", "KJ432.K32.A6.K2"},
         "S2"},
        {"at the six level the set-up rules are passed over", {"A.8765.5432.643", "QJ5432.K32.A6.K2", "...A875", "6t"},
         "none"},
        {"A-Q over the left-hand opponent's opening, the king out: the rest passed over",
         {"9.8765.5432.643", "AQJ432.K32.A6.K2", "...A875", "3t", true}, "none"},
        {"the same A-Q without the opening: the top card", {"9.8765.5432.643", "AQJ432.K32.A6.K2"}, "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos).Lead, c.Want);
    }
    Prefs = keep;
}

// Which rule decided, where two rules lead the same card: the plan and the
// finesse notes they leave.
TEST(NTDeclLongSuitBlock, NotesLeftByTheRules)
{
    const TPrefsRec keep = Prefs;
    // Low toward partner's bare ten records the suit as the plan.
    BlockLead({"T.8765.5432.643", "AKJ432.K32.A6.K2"});
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    // Low toward partner's king notes the finesse.
    BlockLead({"K.8765.5432.643", "QJ5432.K32.A6.K2"});
    EXPECT_EQ(FinesseSuit, kSpades);
    // Low toward the bare ace notes neither.
    BlockLead({"A.8765.5432.643", "QJ5432.K32.A6.K2"});
    EXPECT_EQ(FinesseSuit, 0);
    EXPECT_EQ(PlanSuits[0], 0);
    Prefs = keep;
}

// Partner's honour over a missing ace with the queen gone: the low card is
// chosen and kept while nothing decides, for later rules to choose again.
TEST(NTDeclLongSuitBlock, LowCardStaysChosenUndecided)
{
    const TPrefsRec keep = Prefs;
    const Outcome o = BlockLead({"KT9.8765.543.64", "J5432.K32.A6.K2", "Q...A875"});
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(ChosenCardIdx, 5);
    EXPECT_EQ(CurSuit, kDiamonds);
    Prefs = keep;
}

// A long ace-headed suit with low cards beside it is ducked before the
// set-up suit, and marked as the plan.
TEST(NTDeclLongSuitBlock, DucksAceFiveSuit)
{
    const TPrefsRec keep = Prefs;
    const Outcome o = BlockLead({"K76.A8765.543.6", "QJ5432.432.A6.K2"});
    EXPECT_EQ(o.Lead, "H2");
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_TRUE(LeadPlan.DeclMark);
    EXPECT_TRUE(PlanLeadF);
    Prefs = keep;
}
