// The notrump opener's second call and the partnership's fourth call, from
// fixed hands and auctions: the answers to Stayman with and without a
// four-card major, the transfer completed over interference, the weak
// notrump's pass of a weak take-out, the fourth call's frame and its small
// suit readings.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/notrump/nt_doubled_answers.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "bidding/common/suit_finders.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Defaults(const std::vector<ConvSetting>& settings = {})
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(settings);
    ResetDoubleState();
}

const std::vector<ConvSetting> kWeakNotrump = {{"T12_14", 1}, {"T15_17", 0}, {"EnemyT12_14", 1}};

struct RebidRow {
    const char* Name;
    const char* Hand;  // the opener's, spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const RebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RowName(const ::testing::TestParamInfo<RebidRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// North opens 1NT and South asks with 2C; North answers.
class StaymanAnswer : public ::testing::TestWithParam<RebidRow> {};

TEST_P(StaymanAnswer, ShowsAMajorElseDiamonds)
{
    Defaults();
    const i32 seat = SetUpTurn(GetParam().Hand, kNorth, {"1N", "P", "2C", "P"});
    ASSERT_EQ(seat, kNorth);
    Auction.StaymanNS = true;
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
    // A call after no completed transfer is the side's third bid.
    TCallRec third;
    SideThirdBid(third);
    EXPECT_EQ(third.By, 'N');
}

INSTANTIATE_TEST_SUITE_P(Opener, StaymanAnswer,
                         ::testing::Values(RebidRow{"four hearts", "A93.KQ84.K73.Q92", "2H"},
                                           RebidRow{"four spades", "KQ84.A93.K73.Q92", "2S"},
                                           RebidRow{"both majors", "KQ84.AJ93.K7.Q92", "2H"},
                                           RebidRow{"no major", "A93.K84.KQ73.Q92", "2D"}),
                         RowName);

TEST(NTOpenerRebid, WeakNotrumpPassesPartnersWeakTakeout)
{
    Defaults(kWeakNotrump);
    SetUpTurn("KQ4.A93.K73.Q982", kNorth, {"1N", "P", "2S", "P"});
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(PassChosenF);
}

TEST(NTOpenerRebid, CompletesTheTransferOverTheirOvercall)
{
    // East opens 1NT, West transfers to spades with 2H, North overcalls 3C:
    // East with three spades completes at the three level, booked as the
    // side's fifth bid.
    Defaults();
    SetUpTurn("K94.A93.K73.AQ92", kEast, {"1N", "P", "2H", "3C"});
    TransferPendingF = true;
    RoundDispatchEW();
    EXPECT_EQ(LastCallText(), "3S");
    EXPECT_TRUE(TransferDoneF);
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth.Strain, 's');
}

TEST(NTOpenerRebid, ShortInTheTransferSuitLeavesTheInterference)
{
    Defaults();
    SetUpTurn("K9.A943.K73.AQ92", kEast, {"1N", "P", "2H", "3C"});
    TransferPendingF = true;
    RoundDispatchEW();
    EXPECT_FALSE(TransferDoneF);
    EXPECT_EQ(LastCallText(), "P");
}

// ---- The fourth call ----

TEST(NTFourthCall, TheRoundThreeDispatchMakesOneCallAndBooksTheFourthBid)
{
    // After 1NT-2C-2H the responder with a flat eight passes through the
    // later rules; the plain pass books the contract standing as the side's
    // fourth bid.
    Defaults();
    SetUpTurn("Q932.J84.K73.Q92", kNorth, {"1N", "P", "2C", "P", "2H", "P"});
    Auction.StaymanNS = true;
    NTLevel = 1;
    ASSERT_EQ(DealState.RoundNS, 3);
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), "P");
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, '2');
    EXPECT_EQ(fourth.Strain, 'h');
    EXPECT_EQ(fourth.By, 'N');
}

struct FourthRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North; South acts after them
    const char* Hand;
    const char* Expected;
    bool FourthBidBooked;
};

class AfterStayman : public ::testing::TestWithParam<FourthRow> {};

TEST_P(AfterStayman, RespondersFourthCall)
{
    Defaults();
    SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls);
    Auction.StaymanNS = true;
    NTLevel = 1;
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.By != ' ', GetParam().FourthBidBooked);
}

const std::vector<std::string> kTwoDiamonds = {"1N", "P", "2C", "P", "2D", "P"};
const std::vector<std::string> kTwoSpades = {"1N", "P", "2C", "P", "2S", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, AfterStayman,
    ::testing::Values(
        FourthRow{"both majors and game values: 3NT", kTwoDiamonds, "KJ84.AQ73.Q73.92", "3N", true},
        FourthRow{"both majors and slam values: 6NT", kTwoDiamonds, "KJ84.AQ73.AQ7.K2", "6N", true},
        FourthRow{"weak with a singleton club drops the auction", kTwoDiamonds, "Q9732.J842.9.Q92", "P", false},
        FourthRow{"a spade fit with game values: 4S", kTwoSpades, "KJ84.A73.K853.92", "4S", true},
        FourthRow{"a weak spade fit: pass", kTwoSpades, "Q984.J73.Q853.92", "P", true}),
    [](const ::testing::TestParamInfo<FourthRow>& info) {
        std::string name;
        for (const char* p = info.param.Name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

struct SuitRow {
    const char* Name;
    const char* Hand;
    WideChar Expected;
};

class LowestUnbidFour : public ::testing::TestWithParam<SuitRow> {};

TEST_P(LowestUnbidFour, ReadsDiamondsClubsHeartsSpades)
{
    Defaults();
    SetUpTurn(GetParam().Hand, kNorth, {"1N", "P"});
    EXPECT_EQ(LowestUnbidFourCardSuit(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Hands, LowestUnbidFour,
                         ::testing::Values(SuitRow{"both minors", "A9.K83.KQ73.Q942", 'd'},
                                           SuitRow{"clubs only", "AJ9.K83.KQ73.Q92", 'c'},
                                           SuitRow{"spades only", "AJ93.K83.KQ7.Q92", 's'},
                                           SuitRow{"four diamonds behind threes", "AJ9.K83.KQ7.Q942", 'd'},
                                           SuitRow{"flat threes and a five", "AJ9.K83.KQ742.Q9", 'c'}));

TEST(NTFourthCall, MajorCueAgainstTheirDefence)
{
    // Landy shows the majors: the heart cue without a heart stopper.
    Defaults({{"EnemyNaturalF", 0}, {"EnemyLandyF", 1}});
    SetUpTurn("AJ93.983.KQ7.Q92", kNorth, {"1N", "2C"});
    EXPECT_EQ(OppDefenceMajorCue(), 'h');
    SetUpTurn("AJ93.K83.KQ7.Q92", kNorth, {"1N", "2C"});
    EXPECT_EQ(OppDefenceMajorCue(), 'b');
    // Cappelletti's 2S is natural: the spade cue without a spade stopper.
    Defaults({{"EnemyNaturalF", 0}, {"EnemyCappellettiF", 1}});
    SetUpTurn("983.AK83.KQ7.Q92", kNorth, {"1N", "2S"});
    EXPECT_EQ(OppDefenceMajorCue(), 's');
}

} // namespace

namespace {

// ---- The opener's second call over interference ----

struct TreeRow {
    const char* Name;
    std::vector<ConvSetting> Settings;
    std::vector<std::string> Calls;  // from North; North acts after them
    const char* Hand;
    const char* Expected;
};

void PrintTo(const TreeRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class OpenerOverInterference : public ::testing::TestWithParam<TreeRow> {};

TEST_P(OpenerOverInterference, SecondCall)
{
    Defaults(GetParam().Settings);
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kNorth);
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

const std::vector<ConvSetting> kLebensohl = {{"LebensohlF", 1}};

INSTANTIATE_TEST_SUITE_P(
    Rows, OpenerOverInterference,
    ::testing::Values(
        TreeRow{"partners Lebensohl relay: 3C", kLebensohl, {"1N", "2H", "2N", "P"}, "KQ84.A93.K73.Q92", "3C"},
        TreeRow{"partners double of their overcall: the spade four", kLebensohl, {"1N", "2H", "X", "P"},
                "KQ84.A93.K73.Q92", "2S"},
        TreeRow{"gambling 3NT, partners diamonds with six: clubs", {}, {"3N", "P", "4D", "P"}, "932.84.A5.AKQJ32",
                "5C"},
        TreeRow{"gambling 3NT, partners diamonds with seven: pass", {}, {"3N", "P", "4D", "P"}, "93.84.A5.AKQJ432",
                "P"}),
    [](const ::testing::TestParamInfo<TreeRow>& info) {
        std::string name;
        for (const char* p = info.param.Name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

} // namespace

namespace {

// ---- The notrump side doubled ----

TEST(DoubledNotrump, SixSpadesAndSixPointsJumpToThree)
{
    Defaults();
    ASSERT_EQ(SetUpTurn("KQ9732.84.J73.92", kNorth, {"1N", "X"}), kSouth);
    bool done = false, pass = false, redoubled = false;
    WideChar strain = 'b';
    AnswerDoubleOf1NT(done, pass, redoubled, strain);
    EXPECT_TRUE(done);
    EXPECT_FALSE(redoubled);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(Auction.NewLevel, '3');
}

TEST(DoubledNotrump, FiveHeartsOppositeAWeakNotrumpTransfer)
{
    // Seven points are short of the weak notrump's redouble: the transfer.
    Defaults(kWeakNotrump);
    ASSERT_EQ(SetUpTurn("Q93.KJ984.73.J92", kNorth, {"1N", "X"}), kSouth);
    bool done = false, pass = false, redoubled = false;
    WideChar strain = 'b';
    AnswerDoubleOf1NT(done, pass, redoubled, strain);
    EXPECT_TRUE(done);
    EXPECT_FALSE(redoubled);
    EXPECT_FALSE(pass);
    EXPECT_EQ(strain, 'd');
}

TEST(DoubledNotrump, WithoutTransfersTheOpenerIsAskedToPass)
{
    Defaults({{"JTBF", 0}});
    SetUpTurn("KQ4.A93.K73.Q982", kNorth, {"1N", "P", "2H", "X"});
    bool done = false, pass = false, redoubled = false;
    WideChar strain = 'b';
    AnswerPenaltyDoubleAfterNT(done, pass, strain, redoubled);
    EXPECT_TRUE(pass);
    EXPECT_FALSE(done);
}

struct LowerRow {
    const char* Name;
    const char* Hand;
    WideChar Expected;
};

class LowerOfTwoFours : public ::testing::TestWithParam<LowerRow> {};

TEST_P(LowerOfTwoFours, PicksTheCheapestPair)
{
    Defaults();
    SetUpTurn(GetParam().Hand, kNorth, {});
    EXPECT_EQ(LowerOfTwoFourCardSuits(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Hands, LowerOfTwoFours,
                         ::testing::Values(LowerRow{"clubs and spades", "KQ84.932.Q973.92", 'c'},
                                           LowerRow{"diamonds and hearts", "K84.QJ93.73.Q982", 'd'},
                                           LowerRow{"both majors", "KQ84.QJ93.73.982", 'h'},
                                           LowerRow{"one four-card suit", "KQ84.932.973.982", 'b'}));

} // namespace
