// The answer to partner's help-suit game try. A row gives South's hand
// (spades, hearts, clubs, diamonds), the auction from North's deal ending
// with North's try, the side's agreed strain, and the level the answer
// writes ('4' game, '3', '1' the cheapest legal level). The strain that
// comes back is always the agreed one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TryRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Level;
};

void PrintTo(const TryRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
const auto RowName = RowNameOf<TryRow>;

// North opens 1H, South raises, North tries in clubs.
const std::vector<std::string> kClubTry = {"1H", "P", "2H", "P", "3C", "P"};
// North opens 1H, South raises, North tries in spades (above the major).
const std::vector<std::string> kSpadeTry = {"1H", "P", "2H", "P", "3S", "P"};
// South opened 1D, North responded 1H, South raised, North tries in clubs.
const std::vector<std::string> kTryOverOurOpening = {"1D", "P", "1H", "P", "2H", "P", "3C", "P"};

class HelpSuitTryRows : public ::testing::TestWithParam<TryRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(HelpSuitTryRows, WriteTheRowsLevel)
{
    const TryRow& row = GetParam();
    const i32 dealer = row.Calls.size() == 6 ? 1 : 3;
    SetUpTurn(row.Hand, dealer, row.Calls);
    SetSideAgreedSuit('h');
    Auction.NewLevel = '0';
    LevelFixedF = false;
    EXPECT_EQ(HelpSuitTryAnswer(), 'h');
    EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    EXPECT_TRUE(LevelFixedF);
    EXPECT_EQ(SideJumpBid(), row.Level == '4') << "the jump is marked with game";
}

const TryRow kRows[] = {
    {"a void in the try suit: game", "K32.Q432..J65432", kClubTry, '4'},
    {"the ace alone: game", "K32.Q432.A.J5432", kClubTry, '4'},
    {"a small singleton: game", "K32.Q432.2.J5432", kClubTry, '4'},
    {"king doubleton: game", "K32.Q432.K2.J543", kClubTry, '4'},
    {"ace-king-queen third: game", "32.Q432.AKQ.5432", kClubTry, '4'},
    {"king-queen third: game", "32.Q432.KQ2.5432", kClubTry, '4'},
    {"queen doubleton on a minimum: three", "K32.Q432.Q2.5432", kClubTry, '3'},
    {"queen fourth with a small second card: three", "K3.Q432.Q832.543", kClubTry, '3'},
    {"queen third and nine points: game", "K32.Q432.Q32.Q32", kClubTry, '4'},
    {"queen third and seven points: three", "J32.Q432.Q32.Q32", kClubTry, '3'},
    {"jack third while three hearts can be bid: three", "K32.Q432.J32.432", kClubTry, '3'},
    {"jack third when three hearts is passed: the cheapest level", "J32.Q432.K32.432", kSpadeTry, '1'},
    {"our own opening, queen doubleton and fifteen: game", "K32.AQ32.Q2.AJ32", kTryOverOurOpening, '4'},
    {"our own opening, queen doubleton and fourteen: three", "K32.AQ32.Q2.QJ32", kTryOverOurOpening, '3'},
};
INSTANTIATE_TEST_SUITE_P(HelpSuitTry, HelpSuitTryRows, ::testing::ValuesIn(kRows), RowName);

TEST(HelpSuitTryAnswer, PartnersNotrumpIsNoTryAndWritesNoLevel)
{
    PrefsRestore keep;
    SetUpTurn("K32.Q432.J32.432", 1, {"1H", "P", "2H", "P", "2N", "P"});
    SetSideAgreedSuit('h');
    Auction.NewLevel = '0';
    LevelFixedF = false;
    EXPECT_EQ(HelpSuitTryAnswer(), 'b');
    EXPECT_EQ(Auction.NewLevel, '0');
    EXPECT_FALSE(LevelFixedF);
}

// Through the fourth call, whose rules answer partner's try with the
// agreed strain at the level the answer writes.
TEST(HelpSuitTryAnswer, TheFourthCallBidsTheAnswer)
{
    struct Case {
        const char* Hand;
        const char* Expected;
    };
    const Case cases[] = {
        {"K32.Q432..J65432", "4H"},  // a void: game
        {"K32.Q432.J32.432", "3H"},  // jack third: three
    };
    for (const Case& c : cases) {
        PrefsRestore keep;
        SetConvs({{"HelpSuitGF", 1}, {"SplinterF", 0}, {"GerberF", 0}, {"Forcing1NTF", 0}});
        SetUpTurn(c.Hand, 1, kClubTry);
        SetSideAgreedSuit('h');
        PassChosenF = false;
        CallFlags = {};
        bool decided = false, passWanted = false, stopNow = true;
        const i32 before = RecordedCallCount();
        fourth_call::FourthCallSubDecider(decided, passWanted, stopNow);
        ASSERT_EQ(RecordedCallCount(), before + 1) << c.Hand;
        EXPECT_EQ(LastCallText(), c.Expected) << c.Hand;
    }
}

} // namespace
