// The last rules of the declaring side's second notrump lead cascade, run
// through the whole cascade with no winner memo and no lead plan (their
// blocks pass): South declares and is on lead, North is the dummy, the
// opponents' cards out of sight.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/winner_memo.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Contract = "3t";
    bool Advanced = false;
};

// The player level the rows change, put back after each test.
class PlannedSuitClosingRules : public ::testing::Test {
protected:
    void TearDown() override { Prefs.Advanced = advanced_; }

private:
    std::uint8_t advanced_ = Prefs.Advanced;
};

void Place(const Position& p)
{
    ClearPlayRuleMemory();
    Prefs.Advanced = p.Advanced ? 1 : 0;
    SouthLeadsAsDeclarer(p.Contract, p.South, p.North);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    CardsPlayedBy(3) = 3;
    LeadCard.Suit = kHearts;
    CurSuit = kHearts;
    WinnerMemo = {};
    SavedSeat = 3;
}

void NoExtra() {}
void MarkLong(i32 suit) { LongSuitMarksNS.Any = true; LongSuitMarksNS.Suits[suit].Marked = true; }

struct Case {
    const char* Name;
    Position Pos;
    void (*Extra)();
    const char* Want;
};

} // namespace

TEST_F(PlannedSuitClosingRules, ClosingLeads)
{
    const Case cases[] = {
        {"the planned suit partner alone holds: low to partner's single entry",
         {"32.432.5432.", "A4.765.876.QJT98", "3t", true}, [] { PlanSuits[0] = kDiamonds; }, "S2"},
        {"the same below the Advanced level", {"32.432.5432.", "A4.765.876.QJT98"}, [] { PlanSuits[0] = kDiamonds; }, "none"},
        {"the queen and jack split, the king out: low",
         {"AJ.432.5432.432", "Q5.765.876.765", "3t", true}, NoExtra, "SJ"},
        {"the same in a slam: chosen but not decided",
         {"AJ.432.5432.432", "Q5.765.876.765", "6t", true}, NoExtra, "none"},
        {"the long marked suit missing its ace, the ten fourth: its top card",
         {"32.432.KQJT2.43", "54.765.543.7654"}, [] { MarkLong(kClubs); }, "CK"},
        {"the same with the nine fourth", {"32.432.KQJ92.43", "54.765.543.7654"}, [] { MarkLong(kClubs); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Place(c.Pos);
        c.Extra();
        bool done = false, stop = false, skip = false;
        FurtherOffNTLeadRules(done, stop, skip);
        EXPECT_EQ(ChosenLeadOf(3, done), c.Want);
    }
}

// At the six level the split honour's low card stays chosen for the later
// rules, the decided flag clear.
TEST_F(PlannedSuitClosingRules, SlamLeavesTheSplitHonourCardChosen)
{
    Place({"AJ.432.5432.432", "Q5.765.876.765", "6t", true});
    bool done = false, stop = false, skip = false;
    FurtherOffNTLeadRules(done, stop, skip);
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(ChosenCardIdx, 2);
}

// The planned suit is handed to the later lead rules only at the Advanced
// level, with a trick to spare and below a grand slam.
TEST_F(PlannedSuitClosingRules, PlannedSuitGate)
{
    struct Row {
        const char* Name;
        Position Pos;
        i32 Margin;
        const char* Want;
    } rows[] = {
        {"Advanced, a trick to spare", {"KQJ2.432.5432.4", "543.765.876.765", "3t", true}, 1, "SK"},
        {"below the Advanced level", {"KQJ2.432.5432.4", "543.765.876.765", "3t", false}, 1, "none"},
        {"no trick to spare", {"KQJ2.432.5432.4", "543.765.876.765", "3t", true}, 0, "none"},
        {"a grand slam", {"KQJ2.432.5432.4", "543.765.876.765", "7t", true}, 1, "none"},
    };
    const i32 margin = TrickMargin;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Place(r.Pos);
        TrickMargin = r.Margin;
        PlanSuits[0] = kSpades;
        bool done = false, stop = false, skip = false;
        FurtherOffNTLeadRules(done, stop, skip);
        EXPECT_EQ(ChosenLeadOf(3, done), r.Want);
    }
    TrickMargin = margin;
}
