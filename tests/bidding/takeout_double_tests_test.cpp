// The hand and auction tests of the take-out-double rules and the suit in
// which a seat answers partner's take-out double, read from fixed hands and
// scripted auctions (seats 1 to 4 are North, East, South, West).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/response_choices.h"
#include "bidding/competitive/takeout_answer_suit.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SuitRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    char Expected;  // ' ' when no suit is chosen
};

void PrintTo(const SuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto SuitRowName = RowNameOf<SuitRow>;

// ---- The answer suit ----

class AnswerSuit : public ::testing::TestWithParam<SuitRow> {};

TEST_P(AnswerSuit, PicksTheUnbidSuit)
{
    const SuitRow& row = GetParam();
    PrefsRestore restore;
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    bool found = true;
    const WideChar suit = TkOutAnswerSuit(found);
    EXPECT_EQ(suit, row.Expected) << row.Name;
    EXPECT_EQ(found, row.Expected != ' ') << row.Name;
}

const std::vector<ConvSetting> kWeakNotrump = {{"T12_14", 1}, {"EnemyT12_14", 1}};
const std::vector<ConvSetting> kStrongNotrump = {{"T12_14", 0}, {"EnemyT12_14", 0}};

// East deals and opens, South doubles: North answers.
const SuitRow kAnswerSuits[] = {
    {"over diamonds, 4-4 majors: spades", "KJ64.Q832.52.943", 2, {"1D", "X", "P"}, {}, 's'},
    {"over diamonds, they bid spades, 5-4 majors: nothing", "KJ643.Q832.52.94", 2, {"1D", "X", "1S"}, {}, ' '},
    {"over diamonds, five hearts and four spades: hearts", "KJ64.Q8632.52.94", 2, {"1D", "X", "P"}, {}, 'h'},
    {"over diamonds, no major: clubs", "K64.Q82.J8532.94", 2, {"1D", "X", "P"}, {}, 'c'},
    {"over clubs, 4-4 majors, they bid spades: hearts", "KJ64.Q832.52.943", 2, {"1C", "X", "1S"}, {}, 'h'},
    {"over clubs, no major: diamonds", "K64.Q82.94.J8532", 2, {"1C", "X", "P"}, {}, 'd'},
    {"over clubs, three-card majors and clubs only: nothing", "K64.Q82.J8532.94", 2, {"1C", "X", "P"}, {}, ' '},
    {"over hearts, four spades: spades", "KJ64.832.Q52.943", 2, {"1H", "X", "P"}, {}, 's'},
    {"over hearts, five diamonds, four clubs: diamonds", "K6.82.Q852.J9432", 2, {"1H", "X", "P"}, {}, 'd'},
    {"over hearts, they bid diamonds: clubs need as many as diamonds", "K6.82.Q852.J9432", 2, {"1H", "X", "2D"}, {}, ' '},
    {"over hearts, 4-4 minors: diamonds", "K64.83.Q852.J943", 2, {"1H", "X", "P"}, {}, 'd'},
    {"over spades, four hearts: hearts", "K64.QJ32.852.943", 2, {"1S", "X", "P"}, {}, 'h'},
    {"over spades, they bid diamonds: four clubs suffice", "64.83.Q852.KJ943", 2, {"1S", "X", "2D"}, {}, 'c'},
    {"over a strong notrump: nothing", "KJ64.Q832.52.943", 2, {"1N", "X", "P"}, kStrongNotrump, ' '},
    {"over a weak notrump and their diamonds: spades", "KJ64.Q832.52.943", 2, {"1N", "X", "2D"}, kWeakNotrump, 's'},
};
INSTANTIATE_TEST_SUITE_P(Rows, AnswerSuit, ::testing::ValuesIn(kAnswerSuits), SuitRowName);

// ---- The best unshown suit ----

class BestUnshown : public ::testing::TestWithParam<SuitRow> {};

TEST_P(BestUnshown, ShowsTheRightSuit)
{
    const SuitRow& row = GetParam();
    PrefsRestore restore;
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    EXPECT_EQ(BestUnshownSuit(), row.Expected) << row.Name;
}

const SuitRow kUnshownSuits[] = {
    {"4-4 minors, jack-headed diamonds, four small spades over hearts: the other major", "5432.7.KQ32.J432", 2,
     {"1H", "X", "P"}, {}, 's'},
    {"five hearts headed by the jack: hearts", "32.J5432.K32.Q32", 2, {"1C", "X", "P"}, {}, 'h'},
    {"four spades with the jack second: spades", "AJ32.432.K32.Q32", 2, {"1C", "X", "P"}, {}, 's'},
    {"four good diamonds and four hearts over clubs: hearts", "532.K432.32.AJ32", 2, {"1C", "X", "P"}, {}, 'h'},
    {"four good diamonds over hearts: diamonds", "532.K32.Q32.AJ32", 2, {"1H", "X", "P"}, {}, 'd'},
    {"five good clubs: clubs", "32.432.KQJ32.432", 2, {"1H", "X", "P"}, {}, 'c'},
    {"five good clubs and five spades over diamonds: spades", "Q8432.2.KQJ32.32", 2, {"1D", "X", "P"}, {}, 's'},
    {"nothing worth showing", "5432.432.432.432", 2, {"1H", "X", "P"}, {}, 'b'},
};
INSTANTIATE_TEST_SUITE_P(Rows, BestUnshown, ::testing::ValuesIn(kUnshownSuits), SuitRowName);

// ---- Yes/no tests of the hand and the auction ----

struct TestRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    bool (*Test)();
    bool Expected;
};

void PrintTo(const TestRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto TestRowName = RowNameOf<TestRow>;

class HandAndAuctionTests : public ::testing::TestWithParam<TestRow> {};

TEST_P(HandAndAuctionTests, AnswerAsTheAuctionSays)
{
    const TestRow& row = GetParam();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    EXPECT_EQ(row.Test(), row.Expected) << row.Name;
}

const TestRow kTests[] = {
    {"good major: five hearts over their hearts, ten-high spades: no", "T432.AK432.32.32", 2, {"1H", "X", "P"},
     HasUnbidGoodMajor, false},
    {"good major: four spades headed by the jack over their hearts", "J432.AK432.32.32", 2, {"1H", "X", "P"},
     HasUnbidGoodMajor, true},
    {"good major: 5-5 majors over clubs: spades are the reference, hearts count", "AK432.QJ432.2.32", 2,
     {"1C", "X", "P"}, HasUnbidGoodMajor, true},
    {"good major: 5-5 majors over their hearts: neither counts", "AK432.QJ432.2.32", 2, {"1H", "X", "P"},
     HasUnbidGoodMajor, false},
    {"good major: partner's spades are the reference suit", "AK432.432.32.432", 1, {"1S", "P"},
     HasUnbidGoodMajor, false},
    {"bid doubled: partner's 1H doubled for take-out", "K32.Q432.852.943", 1, {"1H", "X"}, SideBidTkOutDoubled,
     true},
    {"bid doubled: partner's 1H overcalled, not doubled", "K32.Q432.852.943", 1, {"1H", "1S"},
     SideBidTkOutDoubled, false},
    {"bid doubled: a penalty double of our 2H", "K32.Q432.852.943", 1, {"1C", "1S", "2H", "X", "P", "P"},
     SideBidTkOutDoubled, false},
    {"others passed: three passes before the seat", "K32.Q432.852.943", 1, {"P", "P", "P"},
     OthersPassedNoIntervener, true},
    {"others passed: partner opened", "K32.Q432.852.943", 2, {"P", "1H", "P"}, OthersPassedNoIntervener, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, HandAndAuctionTests, ::testing::ValuesIn(kTests), TestRowName);

TEST(HandAndAuctionTests, NoPassedTableOnceSomeoneIntervened)
{
    SetUpTurn("K32.Q432.852.943", 1, {"P", "P", "P"});
    Intervener = 'E';
    EXPECT_FALSE(OthersPassedNoIntervener());
}

TEST(HandAndAuctionTests, GoodThreeCardSuitSkipsPartnersSuit)
{
    // Partner's hearts are K-Q-x; A-J-x of clubs is the suit.
    SetUpTurn("5432.KQ2.AJ2.432", 1, {"1H", "P"});
    EXPECT_EQ(GoodThreeCardSuit(), kClubs);
    SetUpTurn("543.KQ32.A32.432", 1, {"1S", "P"});
    EXPECT_EQ(GoodThreeCardSuit(), 0);
}

// ---- Preferring the major to a one-level minor answer ----

struct PreferRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // North deals
    char Before;
    char After;
    bool TwoOverOneKept;
};

void PrintTo(const PreferRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto PreferRowName = RowNameOf<PreferRow>;

class PreferMajor : public ::testing::TestWithParam<PreferRow> {};

TEST_P(PreferMajor, ChangesOnlyAShorterMinor)
{
    const PreferRow& row = GetParam();
    SetUpTurn(row.Hand, 1, row.Calls);
    MarkSideTwoOverOne();
    WideChar strain = row.Before;
    TCallRec first;
    SideFirstBid(first);
    PreferMajorResponse(true, strain, first.Strain);
    EXPECT_EQ(strain, row.After) << row.Name;
    EXPECT_EQ(SideTwoOverOne(), row.TwoOverOneKept) << row.Name;
}

const PreferRow kPreferRows[] = {
    {"2C over 1S with 4-4 hearts and clubs: hearts, the mark stays", "32.KJ32.AQ32.432", {"1S", "P"}, 'c', 'h', true},
    {"2D with four spades and five diamonds: unchanged", "KJ32.32.32.AQ432", {"1H", "P"}, 'd', 'd', true},
    {"2D over 1H with four spades and four diamonds: spades, the mark goes", "KJ32.32.432.AQ32", {"1H", "P"}, 'd',
     's', false},
    {"strong hand of 16: unchanged", "AKJ2.32.K32.AQ32", {"1H", "P"}, 'd', 'd', true},
};
INSTANTIATE_TEST_SUITE_P(Rows, PreferMajor, ::testing::ValuesIn(kPreferRows), PreferRowName);

TEST(PreferMajor, UndecidedOrTwoLevelContractChangesNothing)
{
    SetUpTurn("32.KJ32.AQ32.432", 1, {"1S", "P"});
    WideChar strain = 'c';
    PreferMajorResponse(false, strain, 's');
    EXPECT_EQ(strain, 'c');
    SetUpTurn("32.KJ32.AQ32.432", 1, {"2S", "P"});
    PreferMajorResponse(true, strain, 's');
    EXPECT_EQ(strain, 'c');
}

TEST(CancelResponderCall, ClearsTheMarkAndTheDecision)
{
    SpecialCallF = true;
    bool decided = true;
    CancelResponderCall(decided);
    EXPECT_FALSE(decided);
    EXPECT_FALSE(SpecialCallF);
}

} // namespace
