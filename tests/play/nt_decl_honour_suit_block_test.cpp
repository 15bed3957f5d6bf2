// The honour-suit rules of the declaring side's notrump leads, on fixed
// positions: South declarer (North the dummy), the earlier blocks left
// undecided. Hands read spades, hearts, clubs, diamonds; the opponents'
// cards are only those played.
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
    i32 Trick = 2;
    const char* Contract = "3t";
    i32 LongFit = 0;            // LongFitSuit as the dispatcher left it
    i32 Margin = 0;             // TrickMargin
    std::vector<i32> Marked{};  // suits marked long for North-South
    i32 Leader = 3;             // South, or North (1) for the dummy
};

struct Outcome {
    std::string Lead;  // the card decided; "named XX" for a card named without deciding
    TNTDeclLeadFrame Frame;
};

Outcome BlockRun(const Position& p)
{
    const Trick1 last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {p.Leader, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, last, p.Leader, p.Trick};
    d.Contract = p.Contract;
    SetNTDefence(d);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s = 1; s <= 4; ++s) AceSuitMark(s) = false;
    // A suit marked long for the side is marked for development too.
    for (i32 s : p.Marked) {
        LongSuitMarksNS.Suits[s].Marked = true;
        AceSuitMark(s) = true;
    }
    LongSuitNT = 0;
    LongHonourSuit = 0;
    NTLdSuitNote = 0;
    TrickMargin = p.Margin;
    LongFitSuit = p.LongFit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    Outcome o;
    LoadNTDeclLeadFrame(o.Frame);
    bool Done = false;
    NTDeclHonourSuitBlockRules(Done, o.Frame);
    o.Lead = ChosenLeadOf(p.Leader, Done);
    if (!Done && ChosenLeadOf(p.Leader, true) != "none") o.Lead = "named " + ChosenLeadOf(p.Leader, true);
    return o;
}

struct Case {
    const char* Name;
    Position Pos;
    const char* Want;
};

void RunCases(const Case* begin, const Case* end)
{
    const TPrefsRec keep = Prefs;
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        EXPECT_EQ(BlockRun(c->Pos).Lead, c->Want);
    }
    Prefs = keep;
}

} // namespace

// The long honour suit: dummy long in a suit headed by its honours.
TEST(NTDeclHonourSuitBlock, LongHonourSuitLeads)
{
    const Case cases[] = {
        {"South's bare ace beside dummy's K-Q-J six times: unblocked (the honour suit's own top card agrees)",
         {"KQJ432.654.76.6", "A.AK32.A432.K83", "...A875"}, "SA"},
        {"dummy's third spade the ten: no unblock", {"KQT432.654.76.6", "A.AK32.A432.K83", "...A875"}, "none"},
        {"dummy's six spades, South void, the ace at a slam: South's long club named for later",
         {"KQJ432.654.7.64", ".AK32.AKQJT93.K", "...A875", 2, "6t"}, "named CA"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// The side's long fit: the top card from the longer hand, low from the
// shorter one, by the counted lengths.
TEST(NTDeclHonourSuitBlock, LongFitLeads)
{
    const Case cases[] = {
        {"South's K-Q-x-x-x beside dummy's A-x: touching tops, South longer, top",
         {"A2.6543.765.643", "KQ543.A2.A32.K3", "...A875", 2, "3t", kSpades}, "SK"},
        {"South's Q-x-x-x-x beside dummy's A-x: tops not touching, nothing",
         {"A2.6543.765.643", "Q5432.A2.A32.K3", "...A875", 2, "3t", kSpades}, "none"},
        {"South's K-x-x under dummy's A-Q-x-x-x: low toward the long hand",
         {"AQ654.654.76.64", "K32.AK32.A432.K", "...A875", 2, "3t", kSpades}, "S2"},
        {"the same fit marked long, no suit to cash nor a way back: the low card stays",
         {"AQ654..765.K643", "K32.Q3.Q8432.32", "...A875", 2, "3t", kSpades, 0, {kSpades}}, "S2"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// Seven-card fits split between the hands, below the slam.
TEST(NTDeclHonourSuitBlock, SplitFitLeads)
{
    const Case cases[] = {
        {"South's A-Q-x opposite dummy's ten-fourth, dummy's heart ace an entry: the ace",
         {"T432.A54.765.64", "AQ5.K32.A432.K3", "...A875"}, "SA"},
        {"dummy's ten-fourth without an entry: nothing", {"T432.654.765.64", "AQ5.K32.A432.K3", "...A875"}, "none"},
        {"South dealt A-x-x opposite dummy's Q-x-x-x: low toward the queen",
         {"Q432.654.765.64", "A65.K32.A432.K3", "...A875"}, "S5"},
        {"dummy's Q-x-x with the eight second: not the split fit", {"Q832.654.765.64", "A65.K32.A432.K3", "...A875"},
         "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// The long fit is the side's longest marked suit with the contract safe:
// the long-fit block takes over, and the later groups are passed over.
TEST(NTDeclHonourSuitBlock, LongFitHandsOverToItsBlock)
{
    const TPrefsRec keep = Prefs;
    Position p{"AJ32.654.765.64", "9654.K32.A32.K3", "...A875", 2, "3t", kSpades, 1, {kSpades}};
    const Outcome handed = BlockRun(p);
    EXPECT_EQ(handed.Lead, "none");
    EXPECT_EQ(handed.Frame.Resume, TNTDeclResume::LongFitStart);
    p.Margin = 0;
    EXPECT_EQ(BlockRun(p).Frame.Resume, TNTDeclResume::None);
    Prefs = keep;
}

// The suits marked long for the side while it holds every master.
TEST(NTDeclHonourSuitBlock, MarkedSuitLeads)
{
    const Case cases[] = {
        {"spades marked, dummy's A-Q-x-x-x-x over South's K-x, every master held: South's king unblocks",
         {"AQ6543.A54.K6.6", "K2.K32.A5432.K3", "...A875", 2, "3t", 0, 0, {kSpades}}, "SK"},
        {"spades not marked: nothing", {"AQ6543.A54.K6.6", "K2.K32.A5432.K3", "...A875", 2, "3t", 0, 0, {}}, "none"},
        {"the club ace with the opponents: the masters not all held, nothing",
         {"AQ6543.A54.K6.6", "K2.K32.Q5432.K3", "...A875", 2, "3t", 0, 0, {kSpades}}, "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// At a slam, dummy's long suit with the queen out and the ten and nine held.
TEST(NTDeclHonourSuitBlock, SlamDummyLongSuitLeads)
{
    const Case cases[] = {
        {"six notrump, dummy's A-10-9-x-x-x over South's K-x: the king",
         {"AT9543.654.76.64", "K2.AK32.A432.K3", "...A875", 2, "6t", 0, 1}, "SK"},
        {"no trick to spare: nothing", {"AT9543.654.76.64", "K2.AK32.A432.K3", "...A875", 2, "6t", 0, 0}, "none"},
        {"South dealt three queens: nothing", {"AT9543.654.76.64", "K2.AQ32.AQ32.KQ", "...A875", 2, "6t", 0, 1}, "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}
