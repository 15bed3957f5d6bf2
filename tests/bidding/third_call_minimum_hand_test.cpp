// The third call with a minimum hand, the sections around partner's
// doubles, and the rebid after partner's negative double, from fixed hands
// and auctions through the decider. North is always the seat to act; an
// "XN" in an auction is a negative double, made as the responder's rules
// make it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MinimumRow {
    const char* Name;
    const char* Hand;  // North's: spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    bool PassedOverTakeout;  // North's side passed over their take-out double at its first call
    const char* Expected;
};

void PrintTo(const MinimumRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<MinimumRow>;

void NegativeDouble(i32 seat)
{
    ActAs(seat);
    CallFlags = {};
    SideDblF = true;
    RecordSideTakeoutDbl();
    NoteOpponentLetters();
    MakeDoubleCall();
    FinishCall();
    NegDoubler = BidLetter;
    SideDblF = false;
    CallFlags = {};
}

void SetUpNorth(const MinimumRow& row)
{
    FreshDeal(row.Dealer);
    SetDealtHandSHCD(kNorth, row.Hand);
    BuildPointTable();
    i32 seat = row.Dealer;
    for (const std::string& call : row.Calls) {
        if (call == "XN") NegativeDouble(seat);
        else ScriptCall(seat, call);
        seat = seat % 4 + 1;
    }
    ASSERT_EQ(seat, kNorth) << row.Name << ": the auction must come round to North";
    ActAs(kNorth);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(kNorth, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (row.PassedOverTakeout) FirstCallMarkNS = true;
}

class MinimumHandAndDoubles : public ::testing::TestWithParam<MinimumRow> {};

TEST_P(MinimumHandAndDoubles, MakesOneCallAsTheRulesSay)
{
    const MinimumRow& row = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    Prefs.Intm = true;
    SetConvs(row.Convs);
    SetUpNorth(row);
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallDecider();
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

const MinimumRow kMinimumRows[] = {
    {"partner's 1NT rebid, a flat minimum responder: the notrump jump", "K32.Q32.K432.J32", 3,
     {"1C", "P", "1H", "P", "1N", "P"}, {}, false, "3N"},
    {"partner's 1NT rebid, weak spades and four good diamonds: the preference returns to partner's hearts",
     "T9432.2.K32.AQJ3", 3, {"1H", "P", "1S", "P", "1N", "P"}, {}, false, "2H"},
    {"opener's six hearts with ten points: the hearts again", "2.AQJ432.K32.432", 1, {"1H", "P", "1S", "P"}, {},
     false, "2H"},
    {"partner's game: pass", "K32.Q432.K32.J32", 3, {"1H", "P", "2H", "P", "4H", "P"}, {}, false, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, MinimumHandAndDoubles, ::testing::ValuesIn(kMinimumRows), RowName);

// North opened, East overcalled, South made a negative double, West passed.
const MinimumRow kNegativeDoubleRows[] = {
    {"1D-1S-XN: four hearts: the hearts", "Q32.KJ32.A2.KJ32", 1, {"1D", "1S", "XN", "P"}, {}, false, "2H"},
    {"1C-1D-XN: both majors: the hearts first", "KJ32.AQ32.K32.32", 1, {"1C", "1D", "XN", "P"}, {}, false, "1H"},
    {"1C-1D-XN: a diamond trump stack: the penalty pass", "A32.K2.32.AKQJ9", 1, {"1C", "1D", "XN", "P"}, {}, false,
     "P"},
    {"1C-1S-XN: a flat 15 with spades held: 1NT", "AQ3.K32.KJ32.Q32", 1, {"1C", "1S", "XN", "P"}, {}, false, "1N"},
    {"1D-1S-XN: six diamonds, no spade stop: the diamonds", "32.K2.A32.KQJ432", 1, {"1D", "1S", "XN", "P"}, {},
     false, "2D"},
    {"1D-1S-XN-2S: six diamonds, a minimum: pass", "32.K2.A32.KQJ432", 1, {"1D", "1S", "XN", "2S"}, {}, false,
     "P"},
    {"1H-1S-XN: a spade trump stack: the penalty pass", "AKQJ.AKJ32.32.2", 1, {"1H", "1S", "XN", "P"}, {}, false,
     "P"},
    {"1H-1S-XN: five hearts and four clubs: the clubs", "32.AKJ32.KQ32.32", 1, {"1H", "1S", "XN", "P"}, {}, false,
     "2C"},
    {"1H-1S-XN: six hearts and three clubs: the clubs the double asks for", "32.AKJ432.K32.32", 1,
     {"1H", "1S", "XN", "P"}, {}, false, "2C"},
    {"1H-1S-XN: balanced 18 with spades held: the notrump jump", "KQ3.AKJ32.Q32.K2", 1, {"1H", "1S", "XN", "P"}, {},
     false, "2N"},
};
INSTANTIATE_TEST_SUITE_P(NegativeDouble, MinimumHandAndDoubles, ::testing::ValuesIn(kNegativeDoubleRows), RowName);

// The minimum-hand block and the sections after it on their own, the
// decider's values loaded as it loads them: the outcome is the call made,
// "decides" and the strain chosen, or "none".
class MinimumHandSectionsAlone : public ::testing::TestWithParam<MinimumRow> {};

TEST_P(MinimumHandSectionsAlone, DecideAsTheRulesSay)
{
    const MinimumRow& row = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    Prefs.Intm = true;
    SetConvs(row.Convs);
    SetUpNorth(row);
    CallFlags[0] = false;
    LevelFixedF = false;
    PassChosenF = false;
    ThirdCallState s;
    LoadRebidValues(s.V);
    s.V.LastSuitNum = SideLastCallSuit();
    const i32 before = RecordedCallCount();
    MinimumHandSections(s);
    std::string outcome = "none";
    if (RecordedCallCount() > before) outcome = LastCallText();
    else if (s.Decided) outcome = std::string("decides ") + static_cast<char>(s.CallStrain);
    EXPECT_EQ(outcome, row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_LE(RecordedCallCount(), before + 1) << row.Name << ": at most one call";
}

// South opened 1D, North answered 1NT, East came in with 2C and South passed.
const std::vector<std::string> kTheirTwoClubs = {"1D", "P", "1N", "2C", "P", "P"};
// South opened 1H, East doubled for take-out, North passed, West bid 1S and
// South jumped to game.
const std::vector<std::string> kGameAfterTheirDouble = {"1H", "X", "P", "1S", "4H", "P"};

// South opened 1H, West doubled for take-out, North and East passed, and
// South ran to 2C: North's pass is still its last call.
const std::vector<std::string> kPartnerRanFromTheirDouble = {"1H", "X", "P", "P", "2C", "P"};

const MinimumRow kSectionRows[] = {
    {"their 2C after partner's pass, both majors and 9: the negative double", "KJ32.QJ32.32.Q32", 3, kTheirTwoClubs,
     {{"NegDblF", 1}}, false, "X"},
    {"the same without negative doubles: back to partner's diamonds", "KJ32.QJ32.32.Q32", 3, kTheirTwoClubs,
     {{"NegDblF", 0}}, false, "decides d"},
    {"their 2C, three clubs: no negative double", "KJ32.QJ32.432.Q2", 3, kTheirTwoClubs, {{"NegDblF", 1}}, false,
     "none"},
    {"partner's game, a minimum: pass", "K32.Q432.K32.J32", 3, kGameAfterTheirDouble, {}, false, "P"},
    {"partner's game, 14 points: the minimum rules are skipped", "K32.Q432.AK2.QJ2", 3, kGameAfterTheirDouble, {},
     false, "none"},
    {"partner ran to 2C, 14 points: the minimum rules are skipped", "K32.Q43.AK32.QJ2", 3, kPartnerRanFromTheirDouble,
     {}, false, "none"},
    {"partner ran to 2C, 14 after passing their take-out double: raise the clubs", "K32.Q43.AK32.QJ2", 3,
     kPartnerRanFromTheirDouble, {}, true, "decides c"},
};
INSTANTIATE_TEST_SUITE_P(Rows, MinimumHandSectionsAlone, ::testing::ValuesIn(kSectionRows), RowName);

} // namespace
