// Shape tests and suit pickers of the hand loaded for bidding.
#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using kestrix::test::LoadHand;

namespace {

// Loads a hand for North as the deciders do before a call.
void Load(const std::string& text) { LoadHand(1, text); }

struct ShapeRow {
    const char* Hand;
    bool Balanced;
    i32 Longest;
    WideChar TopEq;
    WideChar TwoSuiter;
};

} // namespace

TEST(HandShape, ShapesLongestSuitsAndTwoSuiters)
{
    const ShapeRow rows[] = {
        {"AK32.Q43.J54.K32", true, 1, '0', '0'},      // 4-3-3-3
        {"AK32.Q432.J5.K32", true, 0, '0', '0'},      // 4-4-3-2
        {"AK832.Q43.J5.K32", true, 1, '0', '0'},      // 5-3-3-2
        {"KQ32.A432.Q432.5", false, 0, '0', '0'},     // 4-4-4-1
        {"AK832.Q4.KJ432.5", false, 0, 's', '0'},     // 5-5 black
        {"3.4.AKQ32.KJ5432", false, 4, '0', 'd'},     // six diamonds, five clubs
        {"32.K4.QJ5432.AK5", false, 3, '0', '0'},     // 6-3-2-2
        {".AKQ32.2.AKQ5432", false, 4, '0', 'd'},     // strong: diamonds first
        {"3.Q8532.2.KJ8432", false, 4, '0', 'h'},     // weak: the major first
        {"32.Q8532.2.KJ843", false, 0, 'h', '0'},     // 5-5 red: hearts
        {"32.Q85.KJ843.Q83", true, 3, '0', '0'},
    };
    for (const ShapeRow& r : rows) {
        Load(r.Hand);
        EXPECT_EQ(IsBalanced(), r.Balanced) << r.Hand;
        EXPECT_EQ(LongestSuit(), r.Longest) << r.Hand;
        EXPECT_EQ(TopOfEqualLongSuits(), r.TopEq) << r.Hand;
        EXPECT_EQ(TwoSuiterLongSuit(), r.TwoSuiter) << r.Hand;
    }
}

TEST(HandShape, FourFourFourOneAndTheLowerSuitOfAPair)
{
    Load("KQ32.A432.Q432.5");
    EXPECT_EQ(LongestSuitLen(), 0);
    EXPECT_FALSE(IsNot4441());
    EXPECT_EQ(LowerFourCardSuitOfPair(), 'h');
    // Hearts headed below the queen: the next pair with its lower suit headed
    // by the queen or better is spades and clubs.
    Load("KQ32.J432.Q432.5");
    EXPECT_EQ(LowerFourCardSuitOfPair(), 'c');
    Load("AK832.Q43.J5.K32");
    EXPECT_EQ(LowerFourCardSuitOfPair(), '0');  // a strictly longest suit
}

TEST(HandShape, SingletonsDoubletonsAndTheirPickers)
{
    Load("K.AJ.QJ543.K5432");
    EXPECT_TRUE(HasSingleton());
    EXPECT_FALSE(HasTwoDoubletons());
    EXPECT_EQ(FirstDoubletonSuit(), 'h');
    EXPECT_EQ(KingDoubletonSuit(), '0');
    EXPECT_EQ(SecondSingletonNum(), 0);
    Load("K.A.QJ5432.K5432");
    EXPECT_TRUE(TwoOrMoreSingletons());
    EXPECT_EQ(SecondSingletonNum(), 2);
    Load("K2.A2.QJ5432.K54");
    EXPECT_EQ(KingDoubletonSuit(), 's');
    EXPECT_TRUE(HasTwoDoubletons());
    EXPECT_TRUE(IsSixMinorTwoDoubletons());
}

TEST(HandShape, ShortSuitPointsSkipTheAgreedSuit)
{
    Load(".AJ.QJ5432.K5432");
    EXPECT_EQ(ShortSuitPoints(), 5);  // the void; A-J counts nothing
    SetSideAgreedSuit('s');
    EXPECT_EQ(ShortSuitPoints(), 0);
    Load("K.32.QJ5432.K543");
    EXPECT_EQ(ShortSuitPoints(), 3);  // singleton king 2, small doubleton 1
}

TEST(HandShape, CheapestNewSuitAboveTheContract)
{
    Load("AJ32.KQ32.Q2.432");
    Auction.Contract = {'1', 'd', 'E'};
    EXPECT_EQ(CheapestNewSuit(), 'h');
    Auction.Contract = {'1', 't', 'E'};
    EXPECT_EQ(CheapestNewSuit(), 'b');
}

TEST(HandShape, CountsOfHonoursAndSolidSideSuits)
{
    Load("AKQ2.AK32.Q2.432");
    EXPECT_EQ(CountHonoursOfRank(13), 2);
    EXPECT_EQ(CountHonoursOfRank(12), 2);
    EXPECT_EQ(CountHonoursOfRank(11), 2);
    EXPECT_EQ(CountHonoursOfRank(5), 0);
    EXPECT_EQ(CurSuit, 4);
    // Spades are the longest suit (none here: 4-4), so the first A-K suit
    // counts: spades A-K-Q.
    EXPECT_EQ(SolidSideSuitLength(), 3);
    Load("AKQJT2.AK3.Q2.43");
    EXPECT_EQ(SolidSideSuitLength(), 2);  // spades are the long suit
}
