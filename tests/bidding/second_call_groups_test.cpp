// The second call's rule groups for contested auctions, from fixed hands and
// auctions: the calls over the opponents' 1NT (partner's double redoubled,
// the seat's own action after partner passed), the answers around a take-out
// double of partner's opening, the calls around a Michaels cue bid, the
// strong hands over an opposing pre-empt, the huge opening hand and the
// answers around the opponents' Jacoby 2NT, slam doubles for a lead, the
// rebids after their take-out double, a passed partner's rebids over an
// intervention and the pre-emptor's second call.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/responses/preempt_strong_hands.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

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

const auto RowName = RowNameOf<GroupRow>;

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

// Rows whose auction leaves marks the scripted calls do not set (the seat
// that intervened, the opponents' agreed suit): `Setup` sets them before the
// seat to act decides. An expected call starting with '!' names the call the
// seat must not make.
struct MarkedRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // "2NJ" a jump shift (a Jacoby 2NT), "2HM" a Michaels cue bid
    std::vector<ConvSetting> Convs;
    void (*Setup)();  // nullptr: nothing more to mark
    const char* Expected;
};

void PrintTo(const MarkedRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string MarkedRowName(const ::testing::TestParamInfo<MarkedRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

class MarkedAuctions : public ::testing::TestWithParam<MarkedRow> {};

TEST_P(MarkedAuctions, CallsAsTheRulesSay)
{
    const MarkedRow& row = GetParam();
    // The default cards, whatever an earlier row of this process switched.
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.Setup) row.Setup();
    ActAs(seat);
    const i32 before = RecordedCallCount();
    if (seat == 1 || seat == 3) RoundDispatchNS();
    else RoundDispatchEW();
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    const std::string expected = row.Expected;
    if (expected[0] == '!') EXPECT_NE(LastCallText(), expected.substr(1)) << row.Name << ": " << row.Hand;
    else EXPECT_EQ(LastCallText(), expected) << row.Name << ": " << row.Hand;
}

void EastIntervened() { Intervener = 'E'; }
void NorthIntervened() { Intervener = 'N'; }
void EastWestAgreeHearts()
{
    ActAs(kEast);
    SetSideAgreedSuit('h');
}

// North opens 1S, East overcalls 2H, both pass: North's huge hand.
const std::vector<std::string> kHugeHandRebid = {"1S", "2H", "P", "P"};
// North opens 1C, East cue-bids 2C for the majors, South passes, West picks
// hearts: North over their Michaels.
const std::vector<std::string> kOverTheirMichaels = {"1C", "2CM", "P", "2H"};

const MarkedRow kStrongTwoSlamAndJacoby[] = {
    {"huge hand, singleton in their suit, strong twos: six of the long suit", "AKQJ32..AKQ2.AK2", 1, kHugeHandRebid,
     {{"TwoWeakBidF", 0}}, nullptr, "6S"},
    {"huge hand but weak twos: no direct slam", "AKQJ32..AKQ2.AK2", 1, kHugeHandRebid, {}, nullptr, "!6S"},
    {"huge hand, short only outside their suit: no direct slam", "AKQJ32.AK2.AKQ2.", 1,
     {"1S", "2H", "P", "P"}, {{"TwoWeakBidF", 0}}, nullptr, "!6S"},
    {"19 points, both majors stopped: doubles their Michaels", "AQ2.KQ2.AQ32.Q32", 1, kOverTheirMichaels, {},
     nullptr, "X"},
    {"18 points: no double of their Michaels", "AQ2.KQ2.AJ32.Q32", 1, kOverTheirMichaels, {}, nullptr, "!X"},
    {"their Jacoby 2NT over partner's 1NT: the longer minor", "432.32.J5432.Q32", 4, {"1H", "1N", "2NJ"}, {},
     nullptr, "3C"},
    {"their Jacoby 2NT over partner's clubs: pass", "432.32.J5432.Q32", 4, {"1H", "2C", "2NJ"}, {}, nullptr, "P"},
    {"their Jacoby 2NT over partner's 2H: the longer minor", "5432.2.J5432.Q3", 4, {"1H", "2H", "2NJ"}, {},
     nullptr, "3C"},
    {"partner's 4NT over their 4S, six hearts: the cheapest level", "32.Q65432.K32.32", 4, {"4S", "4N", "P"}, {},
     nullptr, "5H"},
    {"partner's 4NT over their 4H, four of each minor: diamonds", "432.32.KJ32.Q432", 4, {"4H", "4N", "P"}, {},
     nullptr, "5D"},
};
INSTANTIATE_TEST_SUITE_P(StrongTwoSlamAndJacoby, MarkedAuctions, ::testing::ValuesIn(kStrongTwoSlamAndJacoby),
                         MarkedRowName);

// West opens 1S, North overcalls 2C, East jumps to 6S: South, with North on
// lead against West's slam.
const std::vector<std::string> kTheirSlam = {"1S", "2C", "6S"};
// North opens 1D, East doubles for take-out, South passes, West answers 1S
// (or 2S): North's rebid, with East the seat that came in.
const std::vector<std::string> kTheirAnswerOneLevel = {"1D", "X", "P", "1S"};
const std::vector<std::string> kTheirAnswerTwoLevel = {"1D", "X", "P", "2S"};

const MarkedRow kSlamDoublesAndRebids[] = {
    {"void, an ace, partner on lead: doubles their slam", "432..A5432.J5432", 4, kTheirSlam, {}, nullptr, "X"},
    {"no void: no double of their slam", "432.2.A5432.J543", 4, kTheirSlam, {}, nullptr, "!X"},
    {"minimum opener over their answer: pass", "A2.K32.Q32.KJ432", 1, kTheirAnswerOneLevel, {}, EastIntervened,
     "P"},
    {"18 total points and a second suit: the level as it stands", "A2.Q2.KQ32.AQ432", 1, kTheirAnswerOneLevel, {},
     EastIntervened, "2C"},
    {"the same hand over their two-level answer: pass", "A2.Q2.KQ32.AQ432", 1, kTheirAnswerTwoLevel, {},
     EastIntervened, "P"},
    {"19 total points and a second suit below their spades: two levels up", "A2.K2.KQ32.AQ432", 1,
     kTheirAnswerOneLevel, {}, EastIntervened, "3C"},
    {"six hearts and five diamonds: the other suit", "2.AQ5432.2.AKJ32", 1, {"1H", "X", "P", "2C"}, {},
     EastIntervened, "2D"},
    {"balanced 18 with their suit stopped: 2NT", "KQ2.A32.K32.AQ32", 1, kTheirAnswerOneLevel, {}, EastIntervened,
     "2N"},
    {"balanced 17 with Acol: 2NT", "KQ2.A32.K32.KQ32", 1, kTheirAnswerOneLevel, {{"ACOLF", 1}}, EastIntervened,
     "2N"},
    {"balanced 17 without Acol: no 2NT", "KQ2.A32.K32.KQ32", 1, kTheirAnswerOneLevel, {}, EastIntervened, "!2N"},
};
INSTANTIATE_TEST_SUITE_P(SlamDoublesAndRebids, MarkedAuctions, ::testing::ValuesIn(kSlamDoublesAndRebids),
                         MarkedRowName);

// North, South and East pass, West opens 1H and North, a passed hand, comes
// in with 1NT; East passes: South, a passed hand too.
const std::vector<std::string> kPassedPartnersNotrump = {"P", "P", "P", "1H", "1N", "P"};
// South and West pass, North opens 1D in third seat, East doubles, South
// passes, West answers 1S: North's rebid, no seat marked as intervener.
const std::vector<std::string> kTheirDoubleAnswered = {"P", "P", "1D", "X", "P", "1S"};

const MarkedRow kMoreTakeoutDoubleAnswers[] = {
    {"passed hands, 4-3-3-3 with 10 total points: counts one more, notrump", "K32.Q32.QJ32.K32", 1,
     kPassedPartnersNotrump, {}, NorthIntervened, "2N"},
    {"passed hands, 4-3-3-3 with 9 total points: still short", "K32.Q32.Q432.K32", 1, kPassedPartnersNotrump, {},
     NorthIntervened, "!2N"},
    {"passed hands, 4-4-3-2 with 10 total points: no notrump", "K32.Q2.Q432.K432", 1, kPassedPartnersNotrump, {},
     NorthIntervened, "!2N"},
    {"opener with 15 after their double: pass", "A2.K32.Q32.KJ432", 3, kTheirDoubleAnswered, {}, nullptr, "P"},
};
INSTANTIATE_TEST_SUITE_P(MoreTakeoutDoubleAnswers, MarkedAuctions, ::testing::ValuesIn(kMoreTakeoutDoubleAnswers),
                         MarkedRowName);

// South and West pass, North opens 1C in third seat, East overcalls 1S (or
// 1NT, or 1D), South and West pass: North's rebid with a passed partner.
const std::vector<std::string> kTheirSpadeOvercall = {"P", "P", "1C", "1S", "P", "P"};
const std::vector<std::string> kTheirNotrumpOvercall = {"P", "P", "1C", "1N", "P", "P"};
const std::vector<std::string> kTheirDiamondOvercall = {"P", "P", "1C", "1D", "P", "P"};

const MarkedRow kPassedPartnerRebids[] = {
    {"balanced 18, four hearts, two spades: double", "A2.AQ32.KQ32.K32", 3, kTheirSpadeOvercall, {},
     EastIntervened, "X"},
    {"balanced 18, two hearts: 1NT", "KQ2.A2.KQ32.A432", 3, kTheirSpadeOvercall, {}, EastIntervened, "1N"},
    {"18 points and four hearts: the second suit at the cheapest level", "2.AK32.AKJ32.K32", 3,
     kTheirDiamondOvercall, {}, EastIntervened, "1H"},
    {"19 points and four hearts: the second suit at the two level", "2.AK32.AKQ32.K32", 3, kTheirDiamondOvercall,
     {}, EastIntervened, "2H"},
    {"over their 1NT, six good clubs: rebids them", "32.K2.AKJ932.432", 3, kTheirNotrumpOvercall, {},
     EastIntervened, "2C"},
    {"over their 1NT, six strong clubs and 16: jumps", "2.AK2.AKQJ32.432", 3, kTheirNotrumpOvercall, {},
     EastIntervened, "3C"},
    {"over their 1NT, six weak clubs: pass", "K2.K32.986432.A2", 3, kTheirNotrumpOvercall, {}, EastIntervened,
     "P"},
};
INSTANTIATE_TEST_SUITE_P(PassedPartnerRebids, MarkedAuctions, ::testing::ValuesIn(kPassedPartnerRebids),
                         MarkedRowName);

// North opens 1H, East overcalls 1NT, South doubles, West passes: North.
const std::vector<std::string> kPartnerDoubledTheirNotrump = {"1H", "1N", "X", "P"};
// East opens a weak 2H, South overcalls 3C, West raises to 3H, North and East
// pass: South's second call.
const std::vector<std::string> kOverTheirWeakTwo = {"2H", "3C", "3H", "P", "P"};
// East opens 1D, South pre-empts 3S, West jumps to 4D (or 5D), North and East
// pass: the pre-emptor's second call.
const std::vector<std::string> kOverTheirFourDiamonds = {"1D", "3S", "4D", "P", "P"};
const std::vector<std::string> kOverTheirFiveDiamonds = {"1D", "3S", "5D", "P", "P"};

const MarkedRow kHighLevelSecondCalls[] = {
    {"partner doubled their 1NT overcall: left in", "32.J98432.K32.A2", 1, kPartnerDoubledTheirNotrump, {},
     nullptr, "P"},
    // A good six-card suit is bid rather than left in the double.
    {"partner doubled their 1NT overcall: a good long suit bid", "32.AKJ932.K32.32", 1,
     kPartnerDoubledTheirNotrump, {}, nullptr, "2H"},
    {"22 points, three aces, a singleton heart: cue bid", "AK2.2.AKQJ32.A32", 2, kOverTheirWeakTwo, {},
     EastWestAgreeHearts, "4H"},
    {"22 points but two aces: pass", "AK2.2.AKQJ32.KQ2", 2, kOverTheirWeakTwo, {}, EastWestAgreeHearts, "P"},
    {"eight spades, void in their diamonds: game", "AKJ98765.32.432.", 2, kOverTheirFourDiamonds, {}, nullptr,
     "4S"},
    {"seven spades: the pre-emptor passes", "AKJ9876.32.432.2", 2, kOverTheirFourDiamonds, {}, nullptr, "P"},
    {"two aces and A-J-x in their suit over five: double", "KQJ987.32.A2.AJ3", 2, kOverTheirFiveDiamonds, {},
     nullptr, "X"},
};
INSTANTIATE_TEST_SUITE_P(HighLevelSecondCalls, MarkedAuctions, ::testing::ValuesIn(kHighLevelSecondCalls),
                         MarkedRowName);

} // namespace
