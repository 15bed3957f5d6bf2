// The partnership's seventh call through the round dispatcher while a slam
// sequence is under way or after the side's strong two-club opening with
// weak twos: the row gives North's hand (spades, hearts, clubs, diamonds),
// the auction from North's deal, what the side's earlier call makers
// recorded (slam stage, agreed strain, aces and kings partner showed, the
// weak-two mark) and North's call.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/slam/entries.h"
#include "core/holdings.h"
#include "core/auction_record.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SlamRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Stage = ' ';       // the side's slam stage (' ' none)
    WideChar Agreed = 'b';      // the side's agreed strain ('b' none)
    bool WeakTwos = true;       // the side's two-club opening marked as played with weak twos
    i32 AcesShown = 0;          // aces partner showed
    i32 KingsShown = 0;         // kings partner showed
    bool Cued = false;          // the side has cue-bid
    WideChar GerberBy = 'b';    // the seat that asked with Gerber
    bool Transfer = false;      // partner's transfer was completed
};

void PrintTo(const SlamRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RowName(const ::testing::TestParamInfo<SlamRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"NwMinorF", 1}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"RKCF", 0},   {"ACOLF", 0},  {"BenjF", 0},    {"TwoWeakBidF", 1}};

std::string NorthsSeventhCall(const SlamRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(1);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(1);
    WkTwoOpenedNS = row.WeakTwos;  // as the side's opening call maker records it
    SetSideSlamStage(row.Stage);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.Cued) MarkSideCueBid();
    Auction.AcesShownNS = row.AcesShown;
    Auction.KingsShownNS = row.KingsShown;
    GerberAsker = row.GerberBy;
    TransferDoneF = row.Transfer;
    EXPECT_EQ(SideRound(), 6) << "North makes the side's seventh call";
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class RoundSixSlamRows : public ::testing::TestWithParam<SlamRow> {};

TEST_P(RoundSixSlamRows, MakesTheCallItsRowSays)
{
    const SlamRow& row = GetParam();
    EXPECT_EQ(NorthsSeventhCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 2C 2D 2S 3S, our 4NT, partner's answer.
std::vector<std::string> AnswerToOurAsk(const std::string& answer)
{
    return {"2C", "P", "2D", "P", "2S", "P", "3S", "P", "4N", "P", answer, "P"};
}
// 2C 2NT 3S 3NT, our Gerber 4C, partner's answer.
std::vector<std::string> AnswerToOurGerber(const std::string& answer)
{
    return {"2C", "P", "2N", "P", "3S", "P", "3N", "P", "4C", "P", answer, "P"};
}

const SlamRow kSlamStage[] = {
    {"one loser and partner's diamond answer: seven of partner's suit", "AKQJ654.AKQ.A.K2", AnswerToOurAsk("5D"), {},
     "7S", '1', 'b', false},
    {"one loser and another answer: six of our third-bid suit", "AKQJ654.AKQ.A.K2", AnswerToOurAsk("5H"), {}, "6S", '1',
     'b', false},
    {"partner's Gerber answer below five: the king ask", "AKQJ65.AK2.A2.Q2", AnswerToOurGerber("4S"), {{"GerberF", 1}},
     "5C", '1', 'b', true, 1},
    {"all aces and kings between us with the queen: seven notrump", "AKQJ65.AK2.A2.Q2", AnswerToOurGerber("5H"),
     {{"GerberF", 1}}, "7N", '1', 'b', true, 1, 2},
    {"all aces but a king missing: six notrump", "AKQJ65.AK2.A2.Q2", AnswerToOurGerber("5H"), {{"GerberF", 1}}, "6N",
     '1', 'b', true, 1, 1},
    {"an ace missing: six notrump", "AKQJ65.AK2.A2.Q2", AnswerToOurGerber("5H"), {{"GerberF", 1}}, "6N", '1', 'b', true,
     0},
    {"every ace and all four kings in hand: seven notrump", "AK2.AK2.AK32.K32", AnswerToOurGerber("5H"),
     {{"GerberF", 1}}, "7N", '1', 'b', true, 1},
    {"the same grand falls to six for a light Gerber asker", "AK2.AK2.AK32.K32", AnswerToOurGerber("5H"),
     {{"GerberF", 1}}, "6N", '1', 'b', true, 1, 0, false, 'N'},
};
INSTANTIATE_TEST_SUITE_P(SlamStage, RoundSixSlamRows, ::testing::ValuesIn(kSlamStage), RowName);

// 2C 2H 3C 3D 3S, partner's raise to 4S.
const std::vector<std::string> kSpadesRaisedAfterTwoSuits = {"2C", "P", "2H", "P", "3C", "P", "3D", "P", "3S", "P", "4S", "P"};
// 2C 2D 2S 3C 3S, partner's 4C.
const std::vector<std::string> kPartnersClubsAgain = {"2C", "P", "2D", "P", "2S", "P", "3C", "P", "3S", "P", "4C", "P"};
// 2C 2H 2S 3D 4C, partner's 4S.
const std::vector<std::string> kCuesThenFourSpades = {"2C", "P", "2H", "P", "2S", "P", "3D", "P", "4C", "P", "4S", "P"};

const SlamRow kStrongHands[] = {
    {"a long suit without shortness: the cheapest raise of the agreed suit", "AKQJ65.A2.AKQ.32", kSpadesRaisedAfterTwoSuits,
     {}, "5S", ' ', 's'},
    {"with a void and the aces: six at once", "AKQJ652.A2.AKQ2.", kSpadesRaisedAfterTwoSuits, {}, "6S", ' ', 's'},
    {"a long suit over partner's lower suit: back to our third-bid suit", "AKQJ65.AK2.2.AK2", kPartnersClubsAgain, {},
     "4S", ' ', 'b'},
    {"after the side's cue bids a strong hand bids six of its suit", "AKQJ65.A2.AKQ.32", kCuesThenFourSpades, {}, "6S",
     ' ', 'b', true, 0, 0, true},
};
INSTANTIATE_TEST_SUITE_P(StrongHands, RoundSixSlamRows, ::testing::ValuesIn(kStrongHands), RowName);

// 2C 2D 2S 3C 3H, partner's 4H.
const std::vector<std::string> kHeartsRaisedToGame = {"2C", "P", "2D", "P", "2S", "P", "3C", "P", "3H", "P", "4H", "P"};
// 2C 2H 2S 3C 3S, partner's 3NT.
const std::vector<std::string> kPartnersThreeNotrump = {"2C", "P", "2H", "P", "2S", "P", "3C", "P", "3S", "P", "3N", "P"};

const SlamRow kStrongTwoBlock[] = {
    {"on the waiting track a game in the agreed suit without extras is passed", "AKQ2.AQJ32.2.AK2", kHeartsRaisedToGame,
     {}, "P", ' ', 'h'},
    {"a good six-card suit without a fit for partner's suit is rebid", "AKQJ65.2.AK2.K32", kPartnersThreeNotrump, {},
     "4S", ' ', 'b'},
    {"the same suit with the jack fourth, the aces and shortness in partner's suit: six", "AKQJ65.2.AK2.AK2",
     kPartnersThreeNotrump, {}, "6S", ' ', 'b'},
    // 2C 2D 2NT, partner's transfer 3D, our 3S, partner's 4H.
    {"four aces and a fit for partner's transferred suit: five notrump", "AK2.AQ32.AK32.A2",
     {"2C", "P", "2D", "P", "2N", "P", "3D", "P", "3S", "P", "4H", "P"}, {}, "5N", ' ', 'b', true, 0, 0, false, 'b', true},
    {"three aces and partner's major: a pass", "AKJ.AQ32.AK32.K2",
     {"2C", "P", "2D", "P", "2N", "P", "3D", "P", "3S", "P", "4H", "P"}, {}, "P", ' ', 'b', true, 0, 0, false, 'b', true},
};
INSTANTIATE_TEST_SUITE_P(StrongTwoBlock, RoundSixSlamRows, ::testing::ValuesIn(kStrongTwoBlock), RowName);

// The two hand reads the slam rows lean on, with the side's agreed suit.
TEST(SlamHandReads, QueenOrVoidInThreeSuitsAndAceSmallSideSuit)
{
    const struct {
        const char* Name;
        const char* Hand;  // spades, hearts, clubs, diamonds
        WideChar Agreed;
        bool QueenControls;
        bool AceSmallSide;
    } cases[] = {
        {"queens second or third in three suits, trumps weak", "KQ2.AQ3.J8765.KQ", 'c', true, false},
        {"a void counts as a control", "AQ32.KQ5.QJ8765.", 'c', true, false},
        {"four suits controlled is not three", "KQ2.AQ3.KQ765.KQ", 'c', false, false},
        {"the agreed suit's queen third spoils it", "AKQ.AQ3.J8765.KQ", 's', false, false},
        {"no suit agreed", "KQ2.AQ3.J8765.KQ", 'b', true, false},
        {"ace-jack-small beside the agreed suit", "AJ2.K43.8765.Q32", 'c', false, true},
        {"ace-queen is not small", "AQ2.K43.8765.Q32", 'c', false, false},
        {"a doubleton ace is too short", "A2.K43.87652.Q32", 'c', false, false},
        {"the agreed suit itself does not count", "AJ2.K43.8765.Q32", 's', false, false},
    };
    for (const auto& c : cases) {
        ResetDoubleState();
        FreshDeal(1);
        ActAs(1);
        LoadHand(1, c.Hand);
        SetSideAgreedSuit(c.Agreed);
        EXPECT_EQ(QueenOrVoidInThreeSuits(), c.QueenControls) << c.Name;
        EXPECT_EQ(HasAceSmallSideSuit(), c.AceSmallSide) << c.Name;
    }
}

} // namespace
