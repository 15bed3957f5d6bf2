// The late-auction decider's second chain, run on its working values as the
// decider loads them at entry: the row gives South's hand
// (spades.hearts.clubs.diamonds), the auction from North's deal, and the
// outcome: the call made ("3H"), a pass chosen for the decider's exit ("P"),
// or nothing decided ("").
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/notrump/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/late_turn_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::late_rounds::LateAuctionFrame;

namespace {

struct ChainRow {
    const char* Name;
    LateTurn Turn;
    const char* Expected;
};

void PrintTo(const ChainRow& row, std::ostream* os) { *os << row.Name << " [" << row.Turn.Hand << "]"; }

const auto RowName = RowNameOf<ChainRow>;

std::string RunChain(const LateTurn& turn)
{
    SetUpLateTurn(turn);
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateSecondChain(f);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "at most one call a turn";
    if (made == 1) {
        EXPECT_TRUE(decided);
        return LastCallText();
    }
    if (decided && PassChosenF) return "P";
    EXPECT_FALSE(decided) << "decided without a call or a pass";
    return "";
}

class SecondChain : public ::testing::TestWithParam<ChainRow> {};

TEST_P(SecondChain, EndsAsItsRowSays)
{
    const ChainRow& row = GetParam();
    PrefsRestore restore;
    EXPECT_EQ(RunChain(row.Turn), row.Expected);
}

// New minor forcing: 1C 1S 1NT 2D 2H; 1C 1H 1NT 2D 2S.
const std::vector<std::string> kNmfHearts = {"1C", "P", "1S", "P", "1N", "P", "2D", "P", "2H", "P"};
const std::vector<std::string> kNmfSpades = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2S", "P"};
const std::vector<std::string> kNmfNotrump = {"1C", "P", "1H", "P", "1N", "P", "2D", "P", "2N", "P"};
// Forcing 1NT: 1S 1NT 2H 2S 2NT.
const std::vector<std::string> kForcingNotrump = {"1S", "P", "1N", "P", "2H", "P", "2S", "P", "2N", "P"};
// 1H 1S 1NT 2D 2S: partner's 1NT rebid, then a return to our spades.
const std::vector<std::string> kOpenersMajorGame = {"1H", "P", "1S", "P", "1N", "P", "2D", "P", "2S", "P"};

const ChainRow kNewMinorRows[] = {
    {"the new-minor choice is bid: hearts over partner's hearts", {"KQ754.AJ83.2.Q32", kNmfHearts}, "3H"},
    {"a seven-card suit, good, with nineteen lifts the rebid to game", {"32.AKQJ765.KQ32.", kNmfSpades, {}, 'b', 19},
     "4H"},
    {"the same suit with seventeen stays at the cheapest level", {"32.AKQJ765.KQ32.", kNmfSpades, {}, 'b', 17}, "3H"},
    {"a pass chosen by the new-minor rules is the decider's pass", {"Q32.KJ754.32.Q32", kNmfNotrump}, "P"},
    {"without the convention the group stands aside", {"KQ754.AJ83.2.Q32", kNmfHearts, {{"NwMinorF", 0}}}, ""},
};
INSTANTIATE_TEST_SUITE_P(NewMinor, SecondChain, ::testing::ValuesIn(kNewMinorRows), RowName);

const ChainRow kForcingRows[] = {
    {"playable values bid 3NT", {"Q3.K54.Q8762.KJ3", kForcingNotrump}, "3N"},
    {"a pass asked for is the decider's pass", {"32.Q54.Q8762.J32", kForcingNotrump}, "P"},
    {"without the convention nothing is decided", {"32.Q54.Q8762.J32", kForcingNotrump, {{"Forcing1NTF", 0}}}, ""},
};
INSTANTIATE_TEST_SUITE_P(ForcingNotrump, SecondChain, ::testing::ValuesIn(kForcingRows), RowName);

const ChainRow kGameTryRows[] = {
    {"opener's major with three-card support and thirteen: game", {"KJ54.Q83.A2.KJ32", kOpenersMajorGame}, "4H"},
    {"with Acol the game try stands aside", {"KJ54.Q83.A2.KJ32", kOpenersMajorGame, {{"ACOLF", 1}}}, ""},
    {"a doubleton in opener's major stands aside", {"KJ54.Q8.A32.KJ32", kOpenersMajorGame}, ""},
};
INSTANTIATE_TEST_SUITE_P(GameTries, SecondChain, ::testing::ValuesIn(kGameTryRows), RowName);

// 1H 2D 2H 3NT, partner's quantitative 4NT.
const std::vector<std::string> kNotrumpAsk = {"1H", "P", "2D", "P", "2H", "P", "3N", "P", "4N", "P"};

const ChainRow kNotrumpAskRows[] = {
    {"seven good diamonds and sixteen: six of our suit", {"K2.Q3.K2.AKJ8732", kNotrumpAsk}, "6D"},
    {"six diamonds short of nineteen: no reply from this group", {"K32.Q3.K2.AKJ873", kNotrumpAsk}, ""},
    {"one ace and nineteen total: six notrump", {"K32.K3.K2.AKJ873", kNotrumpAsk}, "6N"},
    {"no ace: our suit at the cheapest level", {"KQ2.KQ.KQ.KQJ873", kNotrumpAsk}, "5D"},
};
INSTANTIATE_TEST_SUITE_P(NotrumpAsk, SecondChain, ::testing::ValuesIn(kNotrumpAskRows), RowName);

// The defence continuation asks for a pass with the defences that say so,
// and with transfers only at the five level.
TEST(DefenceContinuation, AsksForThePassByTheDefence)
{
    PrefsRestore restore;
    struct Case {
        const char* Key;
        WideChar Level;
        bool Pass;
    };
    const Case cases[] = {{"CappellettiF", '2', true}, {"AstroF", '2', true}, {"D_O_N_TF", '2', true},
                          {"BrozelF", '2', true},      {"Transf_overF", '4', false}, {"Transf_overF", '5', true},
                          {"LandyF", '5', false}};
    ActAs(3);
    for (const Case& c : cases) {
        SetConvs({{"CappellettiF", 0}, {"AstroF", 0}, {"D_O_N_TF", 0}, {"BrozelF", 0}, {"Transf_overF", 0}, {"LandyF", 0}});
        SetConvs({{c.Key, 1}});
        ConvCards = Prefs;
        Auction.Contract.Level = c.Level;
        bool pass = false;
        DefenceContinuation(pass);
        EXPECT_EQ(pass, c.Pass) << c.Key << " at " << static_cast<char>(c.Level);
    }
}

} // namespace
