// The notrump side's fourth call in competition, from fixed hands and
// auctions: the Lebensohl relay completed, responder's cue of their
// three-level bid, and the chain after responder doubled their bid.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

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

std::string Cleaned(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

const std::vector<ConvSetting> kWeak = {{"T12_14", 1}, {"T15_17", 0}};

struct FourthRow {
    const char* Name;
    std::vector<ConvSetting> Settings;
    std::vector<std::string> Calls;  // from North; South acts after them
    const char* Hand;                // South's, spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const FourthRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// ---- Lebensohl: 1NT (2H) 2NT 3C, responder to act ----

class LebensohlCompleted : public ::testing::TestWithParam<FourthRow> {};

TEST_P(LebensohlCompleted, RespondersCall)
{
    std::vector<ConvSetting> settings = {{"LebensohlF", 1}};
    for (const ConvSetting& s : GetParam().Settings) settings.push_back(s);
    Defaults(settings);
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kSouth);
    NTLevel = 1;
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

const std::vector<std::string> kRelay = {"1N", "2H", "2N", "P", "3C", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, LebensohlCompleted,
    ::testing::Values(
        FourthRow{"stopper and game values opposite a strong notrump", {}, kRelay, "9.KJ4.KQ8732.Q92", "3N"},
        FourthRow{"the same hand opposite a weak notrump passes", kWeak, kRelay, "9.KJ4.KQ8732.Q92", "P"},
        FourthRow{"nineteen with a spade four and a stopper: 4NT", {}, kRelay, "AK93.KJ4.KQ8.AJ2", "4N"},
        FourthRow{"spades without a heart stopper: their suit cued", {}, kRelay, "KQ953.84.K87.Q92", "3H"}),
    [](const ::testing::TestParamInfo<FourthRow>& info) { return Cleaned(info.param.Name); });

// ---- Responder's four-level cue of their three-level bid, then 4NT ----

class CueThenNotrump : public ::testing::TestWithParam<FourthRow> {};

TEST_P(CueThenNotrump, SixNotrumpOrPassNeverASuitSlam)
{
    Defaults(GetParam().Settings);
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kSouth);
    NTLevel = 1;
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

const std::vector<std::string> kCue = {"1N", "3H", "4H", "P", "4N", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, CueThenNotrump,
    ::testing::Values(FourthRow{"balanced twenty with two aces", {}, kCue, "AK93.Q4.AQ73.KQ2", "6N"},
                      FourthRow{"one ace short", {}, kCue, "KQ93.Q4.AQ73.KQ2", "P"}),
    [](const ::testing::TestParamInfo<FourthRow>& info) { return Cleaned(info.param.Name); });

// ---- After responder doubled their bid ----

class AfterResponderDoubled : public ::testing::TestWithParam<FourthRow> {};

TEST_P(AfterResponderDoubled, RespondersCall)
{
    Defaults(GetParam().Settings);
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kSouth);
    NTLevel = 1;
    // The double is booked as responder's first bid with the contract it
    // doubled, as the computer's double books it.
    TCallRec theirs;
    OppFirstBid(theirs);
    StoreSideSecondBid(TCallRec{theirs.Level, theirs.Strain, 'D'});
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AfterResponderDoubled,
    ::testing::Values(
        FourthRow{"four hearts raise partners hearts to game", {}, {"1N", "2D", "X", "P", "2H", "P"},
                  "K93.QJ84.K73.Q92", "4H"},
        FourthRow{"four spades raise partners spades to game", {}, {"1N", "2C", "X", "P", "2S", "P"},
                  "KJ84.Q93.K73.Q92", "4S"},
        FourthRow{"no fit and a flat eleven: notrump", {}, {"1N", "2C", "X", "P", "2H", "P"},
                  "KJ8.Q93.K873.Q92", "2N"}),
    [](const ::testing::TestParamInfo<FourthRow>& info) { return Cleaned(info.param.Name); });

TEST(AfterResponderDoubled, TheSpadeGameAgreesSpadesTheHeartGameDoesNot)
{
    Defaults();
    SetUpTurn("KJ84.Q93.K73.Q92", kNorth, {"1N", "2C", "X", "P", "2S", "P"});
    NTLevel = 1;
    StoreSideSecondBid(TCallRec{'2', 'c', 'D'});
    RoundDispatchNS();
    EXPECT_EQ(SideAgreedSuit(), 's');

    SetUpTurn("K93.QJ84.K73.Q92", kNorth, {"1N", "2D", "X", "P", "2H", "P"});
    NTLevel = 1;
    StoreSideSecondBid(TCallRec{'2', 'd', 'D'});
    RoundDispatchNS();
    EXPECT_NE(SideAgreedSuit(), 'h');
}

// ---- The game and slam rules ----

struct SlamRow {
    const char* Name;
    std::vector<ConvSetting> Settings;
    std::vector<std::string> Calls;  // from North; South acts after them
    const char* Hand;
    const char* Call;
    bool Makes;  // the call is made (else: some other call)
};

void PrintTo(const SlamRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class GameAndSlam : public ::testing::TestWithParam<SlamRow> {};

TEST_P(GameAndSlam, RespondersFourthCall)
{
    Defaults(GetParam().Settings);
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kSouth);
    NTLevel = 1;
    RoundDispatchNS();
    if (GetParam().Makes) {
        EXPECT_EQ(LastCallText(), GetParam().Call);
    } else {
        EXPECT_NE(LastCallText(), GetParam().Call);
    }
    // One call and no more.
    EXPECT_EQ(AuctionCalls.size(), GetParam().Calls.size() + 1);
}

const std::vector<std::string> kThreeHearts = {"1N", "P", "2C", "P", "3H", "P"};
const std::vector<std::string> kFourHearts = {"1N", "P", "3S", "P", "4H", "P"};
const std::vector<std::string> kThreeNT = {"1N", "P", "2C", "P", "3N", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, GameAndSlam,
    ::testing::Values(
        SlamRow{"six points raise three hearts to game", {}, kThreeHearts, "Q932.K84.Q73.962", "4H", true},
        SlamRow{"nine points raise opposite a weak notrump", kWeak, kThreeHearts, "Q932.K84.K73.Q62", "4H", true},
        SlamRow{"three aces and seventeen: six", {}, kFourHearts, "A932.KQ4.A73.A62", "6H", true},
        SlamRow{"three aces and twenty: seven", {}, kFourHearts, "A932.KQ4.A73.AK2", "7H", true},
        SlamRow{"two aces: no slam here", {}, kFourHearts, "K932.KQ4.A73.A62", "6H", false},
        SlamRow{"eighteen flat over 3NT: 6NT", {}, kThreeNT, "AQ93.K84.A73.KQ2", "6N", true},
        SlamRow{"twelve flat over 3NT: no slam", {}, kThreeNT, "AQ93.K84.973.Q62", "6N", false}),
    [](const ::testing::TestParamInfo<SlamRow>& info) { return Cleaned(info.param.Name); });

// ---- Their competition after a transfer ----

struct CompetitionRow {
    const char* Name;
    const char* Hand;
    const char* Expected;
};

void PrintTo(const CompetitionRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class OverTheirThreeLevelBid : public ::testing::TestWithParam<CompetitionRow> {};

TEST_P(OverTheirThreeLevelBid, RaiseTheAgreedMajorElseDouble)
{
    // 1NT-2H-2S and East competes with 3C: spades are agreed.
    Defaults();
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, {"1N", "P", "2H", "P", "2S", "3C"}), kSouth);
    NTLevel = 1;
    SetSideAgreedSuit('s');
    RoundDispatchNS();
    EXPECT_EQ(LastCallText(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OverTheirThreeLevelBid,
    ::testing::Values(CompetitionRow{"ten points raise", "Q9832.K84.K73.Q2", "3S"},
                      CompetitionRow{"six points double", "Q9832.K84.J73.92", "X"}),
    [](const ::testing::TestParamInfo<CompetitionRow>& info) { return Cleaned(info.param.Name); });

} // namespace
