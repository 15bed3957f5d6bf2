#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "core/seats.h"
#include "core/prefs.h"
#include "tests/support/hands.h"

using namespace kestrix;
using kestrix::test::SetDealtHandSHCD;

namespace {
// Loads a hand for North as the deciders do before a call.
void LoadNorth(const std::string& text)
{
    SetDealtHandSHCD(1, text);
    SetBidSeatN();
    LoadHandBySuit();
    CountSuitLengths();
}
} // namespace

TEST(HandEvaluation, SplitsTheDealtHandBySuitAndCountsLengths)
{
    LoadNorth("AKQ2.5432.432.32");
    EXPECT_EQ(SpadeLen, 4);
    EXPECT_EQ(HeartLen, 4);
    EXPECT_EQ(ClubLen, 3);
    EXPECT_EQ(DiamondLen, 2);
    EXPECT_EQ(BidHand[1][1].Rank, 13);
    EXPECT_EQ(BidHand[1][3].Rank, 11);
    EXPECT_EQ(BidHand[1][5].Rank, 0);
    EXPECT_EQ(BidHand[4][1].Rank, 2);
    EXPECT_EQ(BidHand[4][1].Suit, 4);
    // A second load clears the first hand's cards.
    LoadNorth("5432.5432.5432.A");
    EXPECT_EQ(BidHand[1][1].Rank, 4);
    EXPECT_EQ(BidHand[4][2].Rank, 0);
}

TEST(HandEvaluation, PointsAndQuickTricksOfFixedHands)
{
    struct Row {
        const char* hand;
        i32 hcp, quickTricks, total, losersX2;
    };
    const Row rows[] = {
        {"AKQ2.5432.432.32", 9, 2, 9, 0 + 6 + 6 + 4},   // A-K-Q: the king counts once, the queen not
        {"AK32.KQ2.432.432", 12, 3, 11, 2 + 2 + 6 + 6}, // 4-3-3-3 loses a point
        {"AKQ432.J32.32.32", 10, 2, 12, 0 + 6 + 4 + 4}, // 6-3-2-2: two for length
        {"AKQ32.J5432.32.2", 10, 2, 11, 0 + 6 + 4 + 2}, // 5-5: one for the equal long suits
        {"AKQ432.J65432.2.", 10, 2, 12, 0 + 6 + 2 + 0}, // 6-6: two
        {"AK32.K432.Q432.5", 12, 2, 12, 2 + 4 + 5 + 2}, // 4-4-4-1 losing-trick example
        {"5432.5432.5432.A", 4, 1, 4, 6 + 6 + 6 + 0},   // a bare ace as the last card
        {"KQ2.K32.A32.5432", 12, 2, 11, 2 + 4 + 4 + 6}, // K-Q 1, K-x 1/2, A-x 1: five halves
    };
    for (const Row& r : rows) {
        LoadNorth(r.hand);
        EXPECT_EQ(DealtHandHCP(), r.hcp) << r.hand;
        EXPECT_EQ(CountQuickTricks(false), r.quickTricks) << r.hand;
        EXPECT_EQ(TotalPoints(), r.total) << r.hand;
        EXPECT_EQ(LosingTricksX2(), r.losersX2) << r.hand;
    }
}

TEST(HandEvaluation, OneAndAHalfQuickTricksDependOnTheLevelAndTheFlag)
{
    LoadNorth("AQ32.5432.432.32");
    Prefs.Basic = 1;
    Prefs.Intm = 0;
    Prefs.Advanced = 0;
    EXPECT_EQ(CountQuickTricks(false), 2);
    Prefs.Basic = 0;
    Prefs.Intm = 1;
    EXPECT_EQ(CountQuickTricks(false), 2);
    Prefs.Intm = 0;
    Prefs.Advanced = 1;
    EXPECT_EQ(CountQuickTricks(false), 1);
    EXPECT_EQ(CountQuickTricks(true), 0);
}

TEST(HandEvaluation, PointTableIsBuiltForAllSeatsAndReadForTheSeatToAct)
{
    SetDealtHandSHCD(1, "AKQ2.5432.432.32");
    SetDealtHandSHCD(2, "AK32.KQ2.432.432");
    SetDealtHandSHCD(3, "AKQ432.J32.32.32");
    SetDealtHandSHCD(4, "5432.5432.5432.A");
    BuildPointTable();
    EXPECT_EQ(EvalSeat, 4);
    const i32 hcp[] = {9, 12, 10, 4}, qt[] = {2, 3, 2, 1}, total[] = {9, 11, 12, 4};
    for (i32 s = 1; s <= 4; ++s) {
        EXPECT_EQ(PointTable[s - 1], hcp[s - 1]);
        EXPECT_EQ(PointTable[4 + s - 1], qt[s - 1]);
        EXPECT_EQ(PointTable[8 + s - 1], total[s - 1]);
    }
    SetBidSeatE();
    LoadBidderHCP();
    EXPECT_EQ(HCP, 12);
    i32 q = -1, pts = -1;
    GetBidderQuickTricks(q);
    EXPECT_EQ(q, 3);
    GetTotalPoints(3, pts);
    EXPECT_EQ(pts, 12);
    // No seat to act: the targets stay.
    BidSeat = 0;
    HCP = 99;
    LoadBidderHCP();
    EXPECT_EQ(HCP, 99);
    GetTotalPoints(5, pts);
    EXPECT_EQ(pts, 12);
}

TEST(HandEvaluation, SecondSuitLengthAndOpeningStrength)
{
    struct Row { const char* hand; i32 second; };
    const Row rows[] = {
        {"AKQ432.J32.32.32", 3},   // six and three
        {"AKQ432.J432.2.32", 4},   // six and four
        {"AKQ5432.J65432..", 4},   // seven and six: counted as four
        {"AKQ2.5432.432.32", 0},   // no strictly longest suit
        {"AKQJT98765432...", 0},   // all thirteen in one suit
        {"AKQJT9876543.2..", 1},   // twelve and one
    };
    for (const Row& r : rows) {
        LoadNorth(r.hand);
        EXPECT_EQ(SecondSuitLen(), r.second) << r.hand;
    }

    // 4-4-3-2 with 9 points: shape adds 8; the spade queen third adds half a
    // point, rounded away; two quick tricks.
    LoadNorth("AKQ2.5432.432.32");
    QuickTricks = 2;
    EXPECT_EQ(OpeningStrengthPoints(), 19);
    EXPECT_EQ(RuleOf20Points(), 17);
    QuickTricks = 1;
    EXPECT_EQ(RuleOf20Points(), 0);  // too few quick tricks and no long suit

    // 6-5-2-0 with 13 points: the two-suiter adds 11 and, with the void, a
    // half point to start the tally; A-K-J adds another half.
    LoadNorth("AKJ432.KQ432.32.");
    QuickTricks = 3;
    EXPECT_EQ(RuleOf20Points(), 24);
    EXPECT_EQ(OpeningStrengthPoints(), 13 + 11 + 1 + 3);
}

TEST(HandEvaluation, PreemptLevelBySuitQualityAndVulnerability)
{
    LoadNorth("AK65432.432.32.2");
    CurSuit = 1;
    Auction.VulNS = false;
    EXPECT_EQ(PreemptLevelChar(), '3');  // Q 2, X = 2 + 5
    Auction.VulNS = true;
    EXPECT_EQ(PreemptLevelChar(), '2');
    // A seven-card suit passes the quality test whatever its top.
    LoadNorth("8765432.432.32.2");
    CurSuit = 1;
    Auction.VulNS = false;
    EXPECT_TRUE(IsPreemptSuitGood());
    EXPECT_EQ(PreemptLevelChar(), '1');  // Q 0, X = 5
    Auction.VulNS = true;
    EXPECT_EQ(PreemptLevelChar(), '0');
    // A weak six-card suit is not good enough.
    LoadNorth("876543.5432.32.2");
    CurSuit = 1;
    EXPECT_FALSE(IsPreemptSuitGood());
    CurSuit = 0;
    EXPECT_FALSE(IsPreemptSuitGood());
}

TEST(HandEvaluation, VulnerabilityOfEitherSide)
{
    Auction.VulNS = true;
    Auction.VulEW = false;
    SetBidSeatS();
    EXPECT_TRUE(IsSideVul());
    EXPECT_FALSE(IsOppVul());
    SetBidSeatW();
    EXPECT_FALSE(IsSideVul());
    EXPECT_TRUE(IsOppVul());
}

TEST(HandEvaluation, SmallSuitTestsOnTheLoadedHand)
{
    LoadNorth("AKJT.KQJT.8765.2");
    CurSuit = 1;
    EXPECT_TRUE(HasTopFourHonours());
    EXPECT_TRUE(IsCurSuitBiddable());  // four in a major with four top honours
    EXPECT_TRUE(HasKingJackTop());
    CurSuit = 2;
    EXPECT_TRUE(HasTopFourHonours());
    CurSuit = 3;
    EXPECT_TRUE(HasFourInCurSuit());
    EXPECT_TRUE(IsCurSuitBiddable());  // any four-card minor
    EXPECT_FALSE(HasKingJackTop());
    CurSuit = 4;
    EXPECT_FALSE(HasFourInCurSuit());
    EXPECT_FALSE(IsCurSuitBiddable());
    CurSuit = 0;
    EXPECT_FALSE(IsCurSuitBiddable());
    EXPECT_FALSE(IsNot4441());
    EXPECT_FALSE(HasSixCardSuit());

    LoadNorth("AQ32.K432.5432.2");
    CurSuit = 1;
    EXPECT_FALSE(IsCurSuitBiddable());  // a plain four-card major
    EXPECT_TRUE(HasKingJackTop());      // ace over a queen
    CurSuit = 2;
    EXPECT_FALSE(HasKingJackTop());
}

TEST(HandEvaluation, AdjustedPointsAddShortnessAndLength)
{
    LoadNorth("AKQ2.5432.432.32");
    AgreedStrainNS = 'b';
    Auction.LastCallNS = kPassCall;
    HCP = 9;
    EXPECT_EQ(ComputeAdjustedPoints(), 10);  // one for the doubleton
    LoadNorth("AKQ432.J32.32.32");
    HCP = 10;
    CurSuit = 3;
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    EXPECT_EQ(AdjPts, 10 + 2 + 1);  // two doubletons and the six-card suit
    EXPECT_EQ(CurSuit, 3);
}

TEST(HandEvaluation, HonourTricksInHalves)
{
    struct Row {
        const char* hand;
        WideChar oppSuit;  // the opponents' last bid suit
        i32 tricks;
    };
    const Row rows[] = {
        {"AKQ2.5432.432.32", ' ', 2},    // the ace two halves, the king second (or queen third) two more
        {"AQ2.K32.Q432.543", ' ', 3},    // A-Q-x three halves, K-x two, Q-x-x-x two: the odd half dropped
        {"AQ2.K32.Q432.543", 'c', 2},    // the queen does not count in the opponents' suit
        {"K2.K.5432.AQJ32", ' ', 2},     // a bare king counts nothing
    };
    for (const Row& r : rows) {
        LoadNorth(r.hand);
        Auction.LastSuitEW = r.oppSuit;
        EXPECT_EQ(CountHonourTricks(), r.tricks) << r.hand << " " << char(r.oppSuit);
    }
    Auction.LastSuitEW = ' ';
}
