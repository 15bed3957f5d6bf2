// The partnership's fourth call in a suit auction: the values read at its
// entry, its exit block and tail, and its first three runs, from fixed hands
// after fixed auctions (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/longer_other_suit.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::fourth_call;
using namespace kestrix::test;

namespace {

// The seat after `calls` (North deals) is set up as the deal's start and the
// auction leave it, and the fourth call's entry values are read.
i32 LoadTurn(FourthCallFrame& f, const char* hand, const std::vector<std::string>& calls, i32 dealer = 1)
{
    const i32 seat = SetUpTurn(hand, dealer, calls);
    LoadFourthCallValues(f);
    return seat;
}

// The newest call when the step recorded one since `before`, else "".
std::string CallSince(i32 before) { return RecordedCallCount() == before ? "" : LastCallText(); }

struct RunRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, the dealer, unless the row says West
    const char* Expected;            // the call the run makes, "" none
    bool PassWished;                 // the run left a pass wish for the closing steps
    i32 Dealer = 1;
};

void PrintTo(const RunRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

template <class Row>
const auto RowName = RowNameOf<Row>;

using Run = RunEnd (*)(FourthCallFrame&);

void ExpectRun(Run run, const RunRow& row)
{
    FourthCallFrame f;
    LoadTurn(f, row.Hand, row.Calls, row.Dealer);
    const i32 before = RecordedCallCount();
    run(f);
    EXPECT_EQ(CallSince(before), row.Expected) << row.Name;
    EXPECT_EQ(PassChosenF && f.Decided && CallSince(before).empty(), row.PassWished) << row.Name;
}

TEST(FourthCallEntry, ReadsTheHandAndTheSidesCalls)
{
    // North opens 1S, South answers 2C, North rebids 2H: South's fourth call.
    SetUpTurn("32.K4.AKQJ732.Q2", 1, {"1S", "P", "2C", "P", "2H", "P"});
    LevelFixedF = true;
    PassChosenF = true;
    CallFlags[0] = true;
    HCP = 0;
    FourthCallFrame f;
    f.Decided = true;
    LoadFourthCallValues(f);
    EXPECT_FALSE(f.Decided);
    EXPECT_FALSE(LevelFixedF);
    EXPECT_FALSE(PassChosenF);
    EXPECT_FALSE(CallFlags[0]);
    EXPECT_EQ(HCP, 15);                  // the hand is loaded afresh
    EXPECT_EQ(f.SevenSuit, 'c');
    EXPECT_EQ(f.LongSuit, kClubs);
    EXPECT_EQ(f.LongLen, 7);
    EXPECT_EQ(f.LongLetter, 'c');
    EXPECT_EQ(f.First.Strain, 's');
    EXPECT_EQ(f.First.By, 'N');
    EXPECT_EQ(f.Second.Strain, 'c');
    EXPECT_EQ(f.Second.By, 'S');
    EXPECT_EQ(f.Third.Strain, 'h');
    EXPECT_EQ(f.Last.Level, '2');
    EXPECT_EQ(f.Last.Strain, 'h');
    EXPECT_EQ(f.LastLen, 2);
    EXPECT_EQ(CurSuit, kHearts);         // the cursor is on partner's last suit
    EXPECT_EQ(f.FirstLen, 2);
    EXPECT_EQ(f.OppSuit, ' ');
    EXPECT_EQ(f.OppFirst.By, ' ');
    EXPECT_EQ(f.Agreed, SideAgreedSuit());
}

TEST(FourthCallEntry, NoStrictlyLongestSuitReadsAsNotrump)
{
    SetUpTurn("AK32.KQ32.32.432", 1, {"1C", "P", "1H", "P", "2C", "P"});
    FourthCallFrame f;
    LoadFourthCallValues(f);
    EXPECT_EQ(f.LongSuit, 0);
    EXPECT_EQ(f.LongLen, 0);
    EXPECT_EQ(f.LongLetter, 't');
    EXPECT_EQ(f.SevenSuit, '0');
    EXPECT_EQ(f.FirstLen, 2);
}

// ---- The exit block and the tail ----

struct ExitRow {
    const char* Name;
    const char* Hand;
    bool Decided;
    WideChar Level;
    WideChar Strain;
    bool Fixed;
    bool PassChosen;
    const char* Expected;
    std::vector<std::string> Calls = {"1S", "P", "2C", "P", "2H", "P"};  // South's fourth call
};

class FourthCallExit : public ::testing::TestWithParam<ExitRow> {};

TEST_P(FourthCallExit, PassesOrEntersTheCall)
{
    const ExitRow& row = GetParam();
    FourthCallFrame f;
    LoadTurn(f, row.Hand, row.Calls);
    f.Decided = row.Decided;
    f.Strain = row.Strain;
    Auction.NewLevel = row.Level;
    LevelFixedF = row.Fixed;
    PassChosenF = row.PassChosen;
    const i32 before = RecordedCallCount();
    FourthCallExitBlock(f);
    EXPECT_EQ(CallSince(before), row.Expected) << row.Name;
}

const ExitRow kExitRows[] = {
    {"nothing decided: pass", "K32.K432.AQ32.32", false, '3', 'c', false, false, "P"},
    {"a decided call is entered", "K32.K432.AQ32.32", true, '3', 'c', false, false, "3C"},
    {"a level below the contract is raised by the call check", "K32.K432.AQ32.32", true, '1', 'c', false, false,
     "3C"},
    {"fewer than 10 total points, level free: pass", "832.8432.Q832.32", true, '3', 'c', false, false, "P"},
    {"fewer than 10 total points with the level fixed: entered", "832.8432.Q832.32", true, '3', 'c', true, false,
     "3C"},
    {"a pass chosen, level free: pass", "K32.K432.AQ32.32", true, '3', 'c', false, true, "P"},
    {"fewer than 10 total points in a strain the call check lets stand: pass", "832.8432.Q832.32", true, '3', 's',
     false, false, "P"},
    {"the same after partner's jump to the three level: entered", "832.8432.Q832.32", true, '3', 's', false, false,
     "3S", {"1S", "P", "2C", "P", "3H", "P"}},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthCallExit, ::testing::ValuesIn(kExitRows), RowName<ExitRow>);

struct TailRow {
    const char* Name;
    WideChar Level;
    WideChar Strain;
    bool SetsCallFlag;
};

class FourthCallTailFlag : public ::testing::TestWithParam<TailRow> {};

TEST_P(FourthCallTailFlag, MarksTheCallFlagAndAlwaysStoresTheFourthBid)
{
    const TailRow& row = GetParam();
    FourthCallFrame f;
    LoadTurn(f, "K32.K432.AQ32.32", {"1S", "P", "2C", "P", "2H", "P"});
    ASSERT_FALSE(SideCallFlag());
    f.Strain = row.Strain;
    Auction.NewLevel = row.Level;
    Auction.NewStrain = row.Strain;
    FourthCallTail(f);
    EXPECT_EQ(SideCallFlag(), row.SetsCallFlag) << row.Name;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, Auction.Contract.Level) << row.Name;
    EXPECT_EQ(fourth.Strain, Auction.Contract.Strain) << row.Name;
}

const TailRow kTailRows[] = {
    {"a new suit sets the flag", '3', 'd', true},
    {"a pass leaves it", '3', 'b', false},
    {"partner's first suit is not agreed: a new strain sets it", '3', 'h', true},
    {"the side's second suit when none is agreed leaves it", '3', 'c', false},
    {"3NT leaves it", '3', 't', false},
    {"2NT without a jump shift leaves it", '2', 't', false},
    {"4NT sets it", '4', 't', true},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthCallTailFlag, ::testing::ValuesIn(kTailRows), RowName<TailRow>);

TEST(FourthCallTailFlag, TheOpenersCallLeavesTheFlag)
{
    FourthCallFrame f;
    // South opened: 1S-1NT-2D-2H, South's fourth call.
    LoadTurn(f, "AK432.K4.Q2.J432", {"1S", "P", "1N", "P", "2D", "P", "2H", "P"}, 3);
    ASSERT_FALSE(SideCallFlag());
    f.Strain = 'h';
    Auction.NewLevel = '3';
    Auction.NewStrain = 'h';
    FourthCallTail(f);
    EXPECT_FALSE(SideCallFlag());
}

// ---- Run A ----

class FourthCallRunAFires : public ::testing::TestWithParam<RunRow> {};

TEST_P(FourthCallRunAFires, AsItsRulesSay) { ExpectRun(FourthCallRunA, GetParam()); }

const RunRow kRunARows[] = {
    // Partner's overcall, partner rebids it: West deals 1D, North 1H, South 2C.
    {"partner's overcall rebid, a seven-card club suit with a heart doubleton: clubs", "A32.32.KQJ5432.2",
     {"1D", "1H", "P", "2C", "P", "2H", "P"}, "3C", false, 4},
    {"the same with three hearts: no call", "32.Q32.KQJ5432.2", {"1D", "1H", "P", "2C", "P", "2H", "P"}, "", false,
     4},
    {"the same with eight clubs: clubs", "32.32.KQJ54322.2", {"1D", "1H", "P", "2C", "P", "2H", "P"}, "3C", false,
     4},
    // Partner's 1D, South 1S, partner's 4H.
    {"partner's four-level hearts, longer diamonds: five diamonds", "AQ432.2.432.K432", {"1D", "P", "1S", "P", "4H",
     "P"}, "5D", false},
    {"partner's four-level hearts, four hearts: a pass wished", "AQ43.K432.32.432", {"1D", "P", "1S", "P", "4H", "P"},
     "", true},
    {"partner's four-level hearts, eight spades: spades", "AQJ86432.2.32.43", {"1D", "P", "1S", "P", "4H", "P"}, "4S",
     false},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthCallRunAFires, ::testing::ValuesIn(kRunARows), RowName<RunRow>);

TEST(FourthCallRunA, LongerMinorOverPartnersFourNotrump)
{
    struct Case {
        const char* Hand;
        const char* Expected;
    };
    const Case cases[] = {
        {"32.2.KQ432.A5432", "5D"},   // five-five, more club honours: diamonds
        {"32.2.A5432.KQ432", "5C"},   // five-five, more diamond honours: clubs
        {"3.2.KQ5432.A5432", "5C"},   // the longer clubs
        {"3.2.A5432.KQ5432", "5D"},   // the longer diamonds
    };
    for (const Case& c : cases) {
        FourthCallFrame f;
        // East deals 1H, South's unusual 2NT, West's 4H, South's penalty
        // double, partner's 4NT.
        SetUpTurn(c.Hand, 2, {"1H", "2N", "4H", "P", "P", "X", "P", "4N", "P"});
        // What the deciders book on the way: the double as the side's second
        // call, the opponents' hearts as agreed.
        StoreSideSecondBid(TCallRec{'4', 'h', 'D'});
        AgreedStrainEW = 'h';
        LoadFourthCallValues(f);
        const i32 before = RecordedCallCount();
        FourthCallRunA(f);
        EXPECT_EQ(CallSince(before), c.Expected) << c.Hand;
    }
}

TEST(FourthCallRunA, SolidSevenCardSuitBidsSlamByTheAces)
{
    struct Case {
        const char* Hand;
        const char* Expected;
    };
    // 1C-1S-2C: South's fourth call, a slam stage open for the other side.
    const Case cases[] = {{"AKQJ532.A.A2.A32", "7S"}, {"AKQJ532.2.AK2.A2", "6S"}};
    for (const Case& c : cases) {
        FourthCallFrame f;
        LoadTurn(f, c.Hand, {"1C", "P", "1S", "P", "2C", "P"});
        DealState.SlamStageEW = '0';
        SlamConvUsedF = SlamConvDoneF = false;
        const i32 before = RecordedCallCount();
        EXPECT_EQ(FourthCallRunA(f), RunEnd::Return) << c.Hand;
        EXPECT_EQ(CallSince(before), c.Expected) << c.Hand;
        EXPECT_TRUE(SlamConvUsedF && SlamConvDoneF) << c.Hand;
    }
}

// ---- Run C ----

TEST(FourthCallRunC, LongerOtherSuitComparesTheSuitsNobodyNamed)
{
    struct Case {
        const char* Hand;
        std::vector<std::string> Calls;  // West deals
        WideChar Expected;
    };
    const Case cases[] = {
        // Their diamonds, the side's clubs: spades against hearts.
        {"K432.Q32.432.A32", {"1D", "X", "P", "2C", "P"}, 's'},
        {"K32.Q432.432.A32", {"1D", "X", "P", "2C", "P"}, 'h'},
        {"K432.Q432.43.A32", {"1D", "X", "P", "2C", "P"}, 's'},
        // Their clubs, the side's spades: hearts against diamonds.
        {"K32.Q32.432.A432", {"1C", "X", "P", "1S", "P"}, 'd'},
        {"K32.Q432.432.A32", {"1C", "X", "P", "1S", "P"}, 'h'},
        // The side's second call in notrump: no pair to compare.
        {"K432.Q32.432.A32", {"1D", "X", "P", "1N", "P"}, 'b'},
    };
    for (const Case& c : cases) {
        SetUpTurn(c.Hand, 4, c.Calls);
        bool found = false;
        EXPECT_EQ(LongerOtherSuit(found), c.Expected) << c.Hand;
        EXPECT_TRUE(found);
    }
}

TEST(FourthCallRunC, NoControlBelowTheLastStrain)
{
    struct Case {
        const char* Hand;
        std::vector<std::string> Calls;
        bool CueBidClubs;
        bool Expected;
    };
    const std::vector<std::string> hearts = {"1S", "P", "3S", "P", "4H", "P"};
    const std::vector<std::string> clubs = {"1S", "P", "3S", "P", "4C", "P"};
    const Case cases[] = {
        {"AK32.32.K32.Q32", hearts, false, true},
        {"AK32.32.A32.Q32", hearts, false, false},      // the club ace
        {"AK32.432.KQ5432.", hearts, false, false},     // a diamond void
        {"AK32.32.K32.Q32", hearts, true, false},       // clubs already cue-bid
        {"AK32.32.K32.Q32", clubs, false, false},       // nothing below clubs
    };
    for (const Case& c : cases) {
        SetUpTurn(c.Hand, 1, c.Calls);
        if (c.CueBidClubs) MarkSuitCueBid('c');
        EXPECT_EQ(NoControlBelowLastStrain(), c.Expected) << c.Hand;
    }
}

class FourthCallRunCFires : public ::testing::TestWithParam<RunRow> {};

TEST_P(FourthCallRunCFires, AsItsRulesSay) { ExpectRun(FourthCallRunC, GetParam()); }

const RunRow kRunCRows[] = {
    // Their 3S, North's takeout double, South's 4C, North's 4D: South again.
    {"over their major pre-empt, hearts no longer than partner's diamonds: pass", "32.432.QJ543.K32",
     {"3S", "X", "P", "4C", "P", "4D", "P"}, "P", false, 4},
    {"the same with four hearts: diamonds", "32.J432.QJ543.K2", {"3S", "X", "P", "4C", "P", "4D", "P"}, "5D", false,
     4},
    // 1S-2H-2S and their jump to 5C: the strong fit doubles them.
    {"four spades headed by the ace-king, five hearts, few losers: double", "AK32.AQJ32.2.K32",
     {"1S", "P", "2H", "P", "2S", "5C"}, "X", false},
    {"the same with the spade queen on top: no strong fit, no double", "QJ32.AKQ32.2.A32",
     {"1S", "P", "2H", "P", "2S", "5C"}, "", false},
    // Partner's 4H after 1D-1S: a weak hand wishes a pass.
    {"five total points under partner's four-level call: a pass wished", "K5432.32.J32.432",
     {"1D", "P", "1S", "P", "4H", "P"}, "", true},
    // No pass wished by the run itself: the general responder's rebid it
    // hands the turn to wishes the pass for the weak hand.
    {"six total points: the general rebid wishes the pass", "K5432.32.Q32.432", {"1D", "P", "1S", "P", "4H", "P"}, "",
     true},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthCallRunCFires, ::testing::ValuesIn(kRunCRows), RowName<RunRow>);

// ---- The continuation: its first run and final rule ----

struct ContinuationRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // North deals
    std::vector<ConvSetting> Convs;
    bool Decided;
    WideChar Level;   // 0: the level is not the rule's
    WideChar Strain;
    bool PassWanted;
    bool Fixed = true;  // a decided row's level is fixed
};

void PrintTo(const ContinuationRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class FourthCallContinuationRows : public ::testing::TestWithParam<ContinuationRow> {
protected:
    void TearDown() override { SetConvs({{"LmtRF", 1}}); }
};

TEST_P(FourthCallContinuationRows, ChoosesAsItsRulesSay)
{
    const ContinuationRow& row = GetParam();
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, 1, row.Calls);
    Auction.NewLevel = 0;
    bool decided = false, passWanted = false, stopNow = false;
    WideChar strain = 'b';
    const i32 before = RecordedCallCount();
    FourthCallContinuation(decided, passWanted, stopNow, strain);
    EXPECT_EQ(RecordedCallCount(), before) << row.Name;  // it only chooses
    EXPECT_EQ(decided, row.Decided) << row.Name;
    EXPECT_EQ(passWanted, row.PassWanted) << row.Name;
    EXPECT_FALSE(stopNow) << row.Name;
    EXPECT_EQ(strain, row.Strain) << row.Name;
    if (row.Level != 0) {
        EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    }
    if (row.Decided) {
        EXPECT_EQ(LevelFixedF, row.Fixed) << row.Name;
    }
}

const std::vector<ConvSetting> kLimitRaises = {{"LmtRF", 1}};
const std::vector<ConvSetting> kNoLimitRaises = {{"LmtRF", 0}};
const std::vector<std::string> k1H1S2C = {"1H", "P", "1S", "P", "2C", "P"};
// 1H-1S-2H with their diamonds raised to three.
const std::vector<std::string> k1H1S2H = {"1H", "P", "1S", "2D", "2H", "3D"};

const ContinuationRow kContinuationRows[] = {
    {"four hearts and 13 points under partner's heart opening: game", "AQ32.K432.32.K32", k1H1S2C, kLimitRaises,
     true, '4', 'h', false},
    // Without the game raise, run D's heart support after 1H-1S jumps to three.
    {"the same without limit raises: no game raise, the jump in hearts", "AQ32.K432.32.K32", k1H1S2C,
     kNoLimitRaises, true, '3', 'h', false, false},
    {"partner's rebid suit over their three diamonds, three cards and 11 points: raised", "AQ432.K32.Q32.32", k1H1S2H, kNoLimitRaises, true,
     '1', 'h', false},
    {"the same with 15 points: game", "AQ432.K32.A32.32", k1H1S2H, kNoLimitRaises, true, '4', 'h', false},
    // The six-card chain of run D rebids the spades instead.
    {"a singleton in partner's rebid suit: no raise, the spades again", "AQ4322.2.Q32.K32", k1H1S2H, kNoLimitRaises,
     true, '1', 's', false},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthCallContinuationRows, ::testing::ValuesIn(kContinuationRows),
                         RowName<ContinuationRow>);

TEST(FourthCallContinuation, FinalRuleAfterPartnersTwoNotrump)
{
    struct Case {
        const char* Hand;
        bool LhoPassed;
        bool Decided;
        WideChar Level;  // 0: the level is kept
        WideChar Strain;
    };
    const Case cases[] = {
        {"KJ5432.32.Q32.32", true, true, '4', 's'},   // six spades, 7 points
        {"Q95432.32.432.32", true, true, '3', 's'},   // six spades, 2 points
        {"QJ543.Q432.32.32", true, true, 0, 'h'},     // five spades, four unbid hearts
        {"KJ5432.32.Q32.32", false, false, 0, 'b'},   // the left-hand opponent has not passed
    };
    for (const Case& c : cases) {
        SetConvs({{"LmtRF", 0}});
        // 1D-1S-2NT: South's fourth call.
        SetUpTurn(c.Hand, 1, {"1D", "P", "1S", "P", "2N", "P"});
        // The rule reads West's pass counter, which partner's 2NT cleared.
        PassCounter(kWest) = c.LhoPassed ? 1 : 0;
        Auction.NewLevel = 0;
        bool decided = false, passWanted = false, stopNow = false;
        WideChar strain = 'b';
        FourthCallContinuation(decided, passWanted, stopNow, strain);
        EXPECT_EQ(decided, c.Decided) << c.Hand;
        EXPECT_EQ(strain, c.Strain) << c.Hand;
        if (c.Level != 0) {
            EXPECT_EQ(Auction.NewLevel, c.Level) << c.Hand;
        }
        EXPECT_EQ(LevelFixedF, c.Decided) << c.Hand;
    }
    SetConvs({{"LmtRF", 1}});
}

// ---- Through the round dispatcher ----

TEST(FourthCallDecider, MakesTheRunsCallAndBooksTheFourthBid)
{
    struct Case {
        const char* Hand;
        std::vector<std::string> Calls;
        i32 Dealer;
        const char* Expected;
    };
    const Case cases[] = {
        // Partner's 4H after 1D-1S: back to the longer diamonds.
        {"AQ432.2.432.K432", {"1D", "P", "1S", "P", "4H", "P"}, 1, "5D"},
        // Partner's overcall rebid: the seven-card clubs.
        {"A32.32.KQJ5432.2", {"1D", "1H", "P", "2C", "P", "2H", "P"}, 4, "3C"},
        // Partner's 4H with no longer diamonds: the pass wished is made by
        // the responder's rebid, which completes pending calls.
        {"K5432.432.J32.32", {"1D", "P", "1S", "P", "4H", "P"}, 1, "P"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallAfter(c.Hand, c.Dealer, c.Calls), c.Expected) << c.Hand;
        if (*c.Expected == 0) {
            EXPECT_TRUE(PassChosenF) << c.Hand;
            continue;
        }
        TCallRec fourth = kEmptyCall;
        SideFourthBid(fourth);
        EXPECT_EQ(fourth, Auction.Contract) << c.Hand;
    }
}

} // namespace
