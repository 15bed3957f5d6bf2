// The Drury auctions: the passed hand's answer to partner's one-of-a-major,
// opener's rebid over it, the Drury bidder's rebid, opener's third call and
// the Drury bidder's third call. Each routine only chooses; a row gives the
// hand (spades, hearts, clubs, diamonds) of the seat that acts after the
// auction (from South's deal unless it says otherwise) and the choice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/alert_flags.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"DruryF", 1},
                                            {"BlackWoodF", 1}, {"GerberF", 0}, {"TwoWeakBidF", 1},
                                            {"TwoStrongBidF", 0}, {"BenjF", 0}};

// A choice as text: "2C" for NewLevel '2' and clubs, "P" for a pass wanted,
// "" for nothing decided; a notrump strain is "N".
std::string ChoiceText(bool decided, bool passWanted, WideChar level, WideChar strain)
{
    if (passWanted) return "P";
    if (!decided) return "";
    std::string s(1, static_cast<char>(level));
    s += strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
    return s;
}

struct DruryRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    i32 Dealer = 3;
};

void PrintTo(const DruryRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
const auto RowName = RowNameOf<DruryRow>;

void SetUpRow(const DruryRow& row)
{
    SetConvs(kDefaults);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
}

// ---- The passed hand's response ----

class DruryAnswer : public ::testing::TestWithParam<DruryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(DruryAnswer, ChoosesItsRowsAnswer)
{
    const DruryRow& row = GetParam();
    SetUpRow(row);
    bool decided = false;
    WideChar strain = 'b';
    DruryResponse(decided, strain);
    EXPECT_EQ(ChoiceText(decided, false, Auction.NewLevel, strain), row.Expected) << row.Hand;
}

// North passed in first seat and South opened in third.
const std::vector<std::string> kOverSpades = {"P", "P", "1S", "P"};
const std::vector<std::string> kOverHearts = {"P", "P", "1H", "P"};

const DruryRow kAnswers[] = {
    {"three-card support and ten points: Drury 2C", "K32.Q54.K543.Q32", kOverSpades, "1C", 1},
    {"a balanced eleven with a poor holding in partner's suit: 2NT", "932.KQ5.KJ54.Q32", kOverSpades, "2N", 1},
    {"four-card support, fifteen adjusted points and a void: the under jump shift", "KJ32.Q5432.A432.",
     kOverSpades, "3H", 1},
    {"long good diamonds over hearts: the unusual 2NT", "K32.J2.32.AQT432", kOverHearts, "2N", 1},
    {"long good clubs: the jump to 3C", "K32.J2.AQT432.32", kOverHearts, "3C", 1},
    {"too weak for any answer", "932.Q54.J543.Q32", kOverSpades, "", 1},
    {"an unpassed hand makes no Drury answer", "K32.Q54.K543.Q32", {"1S", "P"}, "", 3},
    {"the opponents' overcall stops Drury", "K32.Q54.K543.Q32", {"P", "P", "1S", "2C"}, "", 1},
};
INSTANTIATE_TEST_SUITE_P(Response, DruryAnswer, ::testing::ValuesIn(kAnswers), RowName);

TEST(DruryAnswerMarks, DruryRecordsTheFitAndTheBidder)
{
    PrefsRestore keep;
    SetConvs(kDefaults);
    Prefs.ADrury = 1;
    SetUpTurn("K32.Q54.K543.Q32", 1, kOverSpades);
    bool decided = false;
    WideChar strain = 'b';
    DruryResponse(decided, strain);
    ASSERT_TRUE(decided);
    EXPECT_EQ(DruryBidder, 'N');
    EXPECT_EQ(SideAgreedSuit(), 's');
    EXPECT_TRUE(ReverseDruryAlert);
}

TEST(DruryAnswerMarks, TheUnderJumpShiftIsMarkedAndAlerted)
{
    PrefsRestore keep;
    SetConvs(kDefaults);
    SetUpTurn("KJ32.Q5432.A432.", 1, kOverSpades);
    bool decided = false;
    WideChar strain = 'b';
    DruryResponse(decided, strain);
    ASSERT_EQ(strain, 'h');
    EXPECT_TRUE(HasJumpShifted());
    EXPECT_TRUE(UnderJumpShiftAlert);
    EXPECT_EQ(DruryBidder, 'N');
}

TEST(DruryAnswerMarks, TheJumpToClubsLeavesNoDruryBidder)
{
    PrefsRestore keep;
    SetConvs(kDefaults);
    SetUpTurn("K32.J2.AQT432.32", 1, kOverHearts);
    DruryBidder = ' ';
    bool decided = false;
    WideChar strain = 'b';
    DruryResponse(decided, strain);
    ASSERT_EQ(strain, 'c');
    EXPECT_EQ(DruryBidder, ' ');
}

TEST(DruryThroughTheDispatcher, APassedHandAnswersTwoClubs)
{
    PrefsRestore keep;
    SetConvs(kDefaults);
    EXPECT_EQ(CallAfter("K32.Q54.K543.Q32", 1, kOverSpades), "2C");
    EXPECT_EQ(DruryBidder, 'N');
}

// ---- The test of the opened major ----

struct HoldingRow {
    const char* Name;
    const char* Hand;
    const char* Opening;
    bool Poor;
};
void PrintTo(const HoldingRow& row, std::ostream* os) { *os << row.Name; }

class OpenedMajorHolding : public ::testing::TestWithParam<HoldingRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(OpenedMajorHolding, TellsAPoorHolding)
{
    const HoldingRow& row = GetParam();
    SetConvs(kDefaults);
    // North opened, South answered; North acts.
    SetUpTurn(row.Hand, 1, {row.Opening, "P", "2C", "P"});
    EXPECT_EQ(OpenedMajorHoldingPoor(), row.Poor) << row.Hand;
}

const HoldingRow kHoldings[] = {
    {"ace and nine", "A9432.K32.K2.Q32", "1S", false},
    {"king, eight and seven", "K8732.K32.K2.Q32", "1S", false},
    {"king, eight and six", "K8632.K32.K2.Q32", "1S", true},
    {"queen high", "Q9432.K32.K2.A32", "1S", true},
    {"hearts: ace and ten", "K32.AT432.K2.Q32", "1H", false},
    {"a minor opening", "K32.K32.AT432.Q2", "1C", true},
};
INSTANTIATE_TEST_SUITE_P(Holdings, OpenedMajorHolding, ::testing::ValuesIn(kHoldings), RowNameOf<HoldingRow>);

// ---- Opener's rebid over the Drury answer ----

class DruryOpener : public ::testing::TestWithParam<DruryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(DruryOpener, RebidsAsItsRowSays)
{
    const DruryRow& row = GetParam();
    SetUpRow(row);
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    DruryOpenerRebid(decided, passWanted, strain);
    EXPECT_EQ(ChoiceText(decided, passWanted, Auction.NewLevel, strain), row.Expected) << row.Hand;
}

// South and West pass, North opens, South answers 2C (the 2NT marked as a
// jump shift); North rebids.
const std::vector<std::string> kSpadesDrury = {"P", "P", "1S", "P", "2C", "P"};
const std::vector<std::string> kSpadesDruryOvercalled = {"P", "P", "1S", "P", "2C", "2H"};
const std::vector<std::string> kHeartsTwoNotrump = {"P", "P", "1H", "P", "2NJ", "P"};

const DruryRow kOpenerRebids[] = {
    {"a minimum goes back to its suit", "KQ932.K32.Q32.32", kSpadesDrury, "1S"},
    {"a minimum after their overcall wants a pass", "KQ932.K32.Q32.32", kSpadesDruryOvercalled, "P"},
    {"a sound fourteen with five spades bids game", "AKJ32.K32.Q32.J2", kSpadesDrury, "4S"},
    {"five-five in the majors shows the hearts at game", "AK432.KQJ32.32.2", kSpadesDrury, "4H"},
    {"over the unusual 2NT the longer minor", "32.AK432.Q2.KJ32", kHeartsTwoNotrump, "1D"},
    {"a minimum with four hearts beside the spades shows them", "KQ932.K432.Q2.32", kSpadesDrury, "1H"},
};
INSTANTIATE_TEST_SUITE_P(OpenerRebid, DruryOpener, ::testing::ValuesIn(kOpenerRebids), RowName);

// ---- The Drury bidder's rebid ----

class DruryResponderRebidTest : public ::testing::TestWithParam<DruryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(DruryResponderRebidTest, RebidsAsItsRowSays)
{
    const DruryRow& row = GetParam();
    SetUpRow(row);
    SetSideAgreedSuit('s');
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    DruryResponderRebid(decided, passWanted, strain);
    EXPECT_EQ(ChoiceText(decided, passWanted, Auction.NewLevel, strain), row.Expected) << row.Hand;
}

// From North's deal: North passes, South opens 1S in third seat, North
// answers 2C and South rebids; North acts.
const std::vector<std::string> kRebidTwoSpades = {"P", "P", "1S", "P", "2C", "P", "2S", "P"};
const std::vector<std::string> kRebidTwoDiamonds = {"P", "P", "1S", "P", "2C", "P", "2D", "P"};
const std::vector<std::string> kRebidThreeClubs = {"P", "P", "1S", "P", "2C", "P", "3C", "P"};

const DruryRow kResponderRebids[] = {
    {"partner's minimum 2S is passed", "K32.Q54.J543.Q32", kRebidTwoSpades, "P", 1},
    {"with a small singleton it is shown", "K32.Q542.J5432.2", kRebidTwoSpades, "1D", 1},
    {"over 2D four trumps and twelve go to game", "KJ32.Q54.K5432.Q", kRebidTwoDiamonds, "4S", 1},
    {"over 2D a balanced eleven bids notrump without trumps to spare", "K32.Q54.KJ54.Q32", kRebidTwoDiamonds,
     "1N", 1},
    {"over 2D a weaker hand goes back to spades", "K32.Q54.J543.Q32", kRebidTwoDiamonds, "1S", 1},
    {"over partner's 3C the opened suit is preferred", "K32.Q54.J54.Q432", kRebidThreeClubs, "1S", 1},
};
INSTANTIATE_TEST_SUITE_P(ResponderRebid, DruryResponderRebidTest, ::testing::ValuesIn(kResponderRebids), RowName);

// ---- Opener's third call ----

class DruryOpenerThird : public ::testing::TestWithParam<DruryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(DruryOpenerThird, ChoosesAsItsRowSays)
{
    const DruryRow& row = GetParam();
    SetUpRow(row);
    bool passWanted = false;
    WideChar strain = 'b';
    Auction.NewLevel = '0';
    DruryOpenerThirdCall(passWanted, strain);
    EXPECT_EQ(ChoiceText(!passWanted, passWanted, Auction.NewLevel, strain), row.Expected) << row.Hand;
}

// North opens in third seat, South's Drury, North's 2D, South's 2NT.
const std::vector<std::string> kThirdAfterTwoNotrump = {"P", "P", "1S", "P", "2C", "P", "2D", "P", "2N", "P"};
const std::vector<std::string> kThirdAfterTwoSpades = {"P", "P", "1S", "P", "2C", "P", "2D", "P", "2S", "P"};

const DruryRow kOpenerThirdCalls[] = {
    {"six spades, a small singleton and sixteen: game", "AKJ432.K32.K32.2", kThirdAfterTwoNotrump, "4S"},
    {"a flat fifteen: notrump with no level written", "AKJ32.K32.K32.Q2", kThirdAfterTwoNotrump, "0N"},
    {"a minimum passes", "KJ932.K32.Q32.32", kThirdAfterTwoNotrump, "P"},
    {"without partner's 2NT it passes", "AKJ432.K32.K32.2", kThirdAfterTwoSpades, "P"},
};
INSTANTIATE_TEST_SUITE_P(OpenerThirdCall, DruryOpenerThird, ::testing::ValuesIn(kOpenerThirdCalls), RowName);

TEST(DruryOpenerThirdGerber, AStrongerHandAsksForAcesInstead)
{
    PrefsRestore keep;
    SetConvs(kDefaults);
    SetUpTurn("AKQJ32.AK2.K32.2", 3, kThirdAfterTwoNotrump);
    bool passWanted = false;
    WideChar strain = 'b';
    DruryOpenerThirdCall(passWanted, strain);
    EXPECT_FALSE(passWanted);
    EXPECT_EQ(Auction.NewLevel, '4');
    EXPECT_EQ(strain, 'c') << "the Gerber ask replaces the game bid";
}

// ---- The Drury bidder's third call ----

class DruryContinuationTest : public ::testing::TestWithParam<DruryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(DruryContinuationTest, ChoosesAsItsRowSays)
{
    const DruryRow& row = GetParam();
    SetUpRow(row);
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    DruryContinuation(decided, passWanted, strain);
    EXPECT_EQ(ChoiceText(decided, passWanted, Auction.NewLevel, strain), row.Expected) << row.Hand;
}

// From North's deal: South opens 1S in third seat, North's Drury, South's
// 2D, North's 2S, South's new suit; North acts.
const std::vector<std::string> kContinuationThreeHearts = {"P", "P", "1S", "P", "2C", "P", "2D", "P",
                                                           "2S", "P", "3H", "P"};
const std::vector<std::string> kContinuationAfterTwoSpades = {"P", "P", "1S", "P", "2C", "P", "2S", "P",
                                                              "3S", "P", "4S", "P"};

const DruryRow kContinuations[] = {
    {"nothing in partner's new suit: game in spades", "K32.954.KJ54.Q32", kContinuationThreeHearts, "4S", 1},
    {"a high card in partner's new suit: spades at the cheapest level", "K32.Q54.KJ54.Q32", kContinuationThreeHearts,
     "1S", 1},
    {"no rule applies: a pass is wanted", "K32.Q54.KJ54.Q32", kContinuationAfterTwoSpades, "P", 1},
};
INSTANTIATE_TEST_SUITE_P(Continuation, DruryContinuationTest, ::testing::ValuesIn(kContinuations), RowName);

} // namespace
