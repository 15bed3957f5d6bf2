// The second call's rule groups for contested auctions, from fixed hands and
// auctions: the calls over the opponents' 1NT (partner's double redoubled,
// the seat's own action after partner passed), the answers around a take-out
// double of partner's opening, the calls around a Michaels cue bid, and the
// strong hands over an opposing pre-empt.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/responses/preempt_strong_hands.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct GroupRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer; "2HM" a Michaels cue bid
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RowName(const ::testing::TestParamInfo<GroupRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

class SecondCallGroups : public ::testing::TestWithParam<GroupRow> {};

TEST_P(SecondCallGroups, CallsAsTheRulesSay)
{
    const GroupRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

// East opens 1NT, South doubles, West runs to 2C, North and East pass:
// South's own action with partner silent, natural defence.
const std::vector<std::string> kTheirRunout = {"1N", "X", "2C", "P", "P"};
// West opens 1NT, North doubles, East redoubles: South answers.
const std::vector<std::string> kDoubleRedoubled = {"1N", "X", "XX"};

const GroupRow kOverTheirNotrump[] = {
    {"24 points and a solid suit: a jump over their two-level bid", "AKQJ32.AK2.A2.K2", 2, kTheirRunout, {}, "3S"},
    {"18 points, balanced, no rule: pass", "AQ32.KQ2.KJ2.K32", 2, kTheirRunout, {}, "P"},
    {"partner's double redoubled: five spades headed K-J", "KJ932.32.Q32.432", 4, kDoubleRedoubled, {}, "2S"},
    {"partner's double redoubled: seven hearts", "32.9876432.Q3.43", 4, kDoubleRedoubled, {}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(OverTheirNotrump, SecondCallGroups, ::testing::ValuesIn(kOverTheirNotrump), RowName);

// North opens 1H and East doubles for take-out: South raises.
const std::vector<std::string> kTheirDouble = {"1H", "X"};
// South and West pass, North opens 1H in third seat, East doubles.
const std::vector<std::string> kTheirDoubleOfThirdSeat = {"P", "P", "1H", "X"};

const GroupRow kTakeoutDoubleAnswers[] = {
    {"five hearts and a singleton: to game", "3.Q9843.J852.932", 1, kTheirDouble, {}, "4H"},
    {"six hearts, no singleton: to game", "32.Q98432.J52.93", 1, kTheirDouble, {}, "4H"},
    {"passed hand, four hearts: the single raise", "K32.Q843.J52.932", 3, kTheirDoubleOfThirdSeat, {}, "2H"},
    {"passed hand, seven hearts: game", "3.Q987432.J52.32", 3, kTheirDoubleOfThirdSeat, {}, "4H"},
    {"passed hand, six hearts headed by the queen: game", "3.Q98432.J52.932", 3, kTheirDoubleOfThirdSeat, {}, "4H"},
    {"passed hand, six hearts headed by the jack: the single raise", "3.J98432.Q52.932", 3, kTheirDoubleOfThirdSeat,
     {}, "2H"},
    {"Truscott: four hearts, 13 points", "K32.QJ43.KJ5.K32", 1, kTheirDouble, {{"ModernTkOutResponseF", 1}}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(TakeoutDoubleAnswers, SecondCallGroups, ::testing::ValuesIn(kTakeoutDoubleAnswers), RowName);

// North opens 1H, East cue-bids 2H (Michaels), South passes, West picks
// spades: North rebids. Or South answers the cue bid at once.
const std::vector<std::string> kTheirMichaels = {"1H", "2HM", "P", "2S"};
const std::vector<std::string> kTheirCue = {"1H", "2HM"};

const GroupRow kAroundMichaels[] = {
    {"minimum opener over their Michaels: pass", "K3.KJ943.Q43.Q32", 1, kTheirMichaels, {}, "P"},
    {"strong opener, six good hearts: rebids them", "A3.AKQJ43.KQ3.32", 1, kTheirMichaels, {}, "3H"},
    {"responder, eight spades headed Q-10: game", "QT987654.3.K32.2", 1, kTheirCue, {}, "4S"},
    {"responder, seven spades headed Q-10: the cheapest level", "QT98765.3.K32.32", 1, kTheirCue, {}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(AroundMichaels, SecondCallGroups, ::testing::ValuesIn(kAroundMichaels), RowName);

// The strong-hand routine over a pre-empt, called on its own: the hand of the
// seat to act after the calls, what it decided and the call it made.
struct PreemptRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    bool Done;
    WideChar Strain;     // the strain chosen ('b' none or a pass)
    WideChar Level;      // the level asked for, ' ' not checked
    const char* Call;    // the call made by the routine itself, "" none
};

void PrintTo(const PreemptRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string PreemptRowName(const ::testing::TestParamInfo<PreemptRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

class StrongOverPreempt : public ::testing::TestWithParam<PreemptRow> {};

TEST_P(StrongOverPreempt, DecidesAsTheRulesSay)
{
    const PreemptRow& row = GetParam();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    bool done = false, alt = false;
    WideChar strain = 'b';
    StrongHandOverOppPreempt(done, alt, strain);
    EXPECT_EQ(done, row.Done) << row.Name;
    EXPECT_EQ(static_cast<char>(strain), static_cast<char>(row.Strain)) << row.Name;
    if (row.Level != ' ') {
        EXPECT_EQ(static_cast<char>(Auction.NewLevel), static_cast<char>(row.Level)) << row.Name;
    }
    if (*row.Call) {
        ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
        EXPECT_EQ(LastCallText(), row.Call) << row.Name;
    } else {
        EXPECT_EQ(RecordedCallCount(), before) << row.Name;
    }
}

const PreemptRow kOverPreempts[] = {
    {"their 3H passed round, 20 balanced with a stopper: take-out double", "AQ3.KQ3.AK32.Q32", 4, {"3H", "P", "P"},
     true, 'b', ' ', "X"},
    {"their 4S, 21 with a spade stopper: penalty double", "KQ3.AK32.AQ2.K32", 4, {"4S", "P", "P"}, true, 'b', ' ', "X"},
    {"their 2S passed round, 23 balanced: notrump one level up", "AQ3.KQ3.AK32.KJ2", 4, {"2S", "P", "P"}, true, 't',
     '3', ""},
    {"their 3S over passed partner, five hearts and 19: pass", "32.AKJ93.AQ2.KJ2", 1, {"P", "3S"}, true, 'b', ' ', ""},
    {"their 3S, unpassed partner, six hearts and 19: the suit", "3.AKJ932.AQ2.K32", 2, {"3S"}, true, 'h', '1', ""},
    {"their weak 2S, five clubs, 12 points: below their suit, undecided", "32.K32.AQ932.K32", 4, {"2S", "P", "P"},
     false, 'c', '1', ""},
    {"their weak 2D, five hearts, 12 points: above their suit, decided", "K32.AQ932.K32.32", 4, {"2D", "P", "P"},
     true, 'h', '1', ""},
};
INSTANTIATE_TEST_SUITE_P(OverPreempt, StrongOverPreempt, ::testing::ValuesIn(kOverPreempts), PreemptRowName);

} // namespace
