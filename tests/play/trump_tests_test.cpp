#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Deal(const char* call, const char* south, const char* north, const char* east, const char* west)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, east);
    PutHandInPlay(4, west);
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
    SolidTrumps = false;
    NineFitTopTrumpsF = false;
}

} // namespace

TEST(TrumpTests, CountingAndDrawingTrumps)
{
    // Spades trumps: the side holds eight, one has been played, four out.
    Deal("4s", "AKQ32.2.2.2", "654.3.3.3", "J97.4.4.4", "T8.5.5.5");
    SetPlayed("T...");
    PutHandInPlay(4, "8.5.5.5");
    EXPECT_TRUE(SideHasMoreTrumps());
    CurSuit = 1;
    EXPECT_FALSE(TrumpsCanBeDrawn());  // four out
    SetPlayed("T7...");
    PutHandInPlay(2, "J9.4.4.4");
    CurSuit = 1;
    EXPECT_TRUE(SideHoldsMostTrumps());
    // Three out and the side's top three: drawn.
    EXPECT_TRUE(TrumpsCanBeDrawn());
    EXPECT_EQ(CurSuit, 1);
    // The opponents hold none: nothing to draw.
    SetPlayed("JT987...");
    PutHandInPlay(2, ".4.4.4");
    PutHandInPlay(4, ".5.5.5");
    EXPECT_FALSE(TrumpsCanBeDrawn());
    // Exactly one out and the side holds more: drawn.
    SetPlayed("T987...");
    PutHandInPlay(2, "J.4.4.4");
    EXPECT_TRUE(TrumpsCanBeDrawn());
}

TEST(TrumpTests, WhoHoldsTheTopTrumps)
{
    Deal("3t", "AKQ32.2.2.2", "654.3.3.3", "J97.4.4.4", "T8.5.5.5");
    EXPECT_TRUE(OppsHoldTopTrump());  // notrump
    Deal("4s", "AKQ32.2.2.2", "654.3.3.3", ".4.4.4", ".5.5.5");
    EXPECT_FALSE(OppsHoldTopTrump());  // the side holds every trump
    Deal("4s", "Q32.2.2.2", "654.3.3.3", "AJ.4.4.4", "KT.5.5.5");
    EXPECT_TRUE(OppsHoldTopTrump());
    EXPECT_TRUE(OppTrumpAbovePartner());
    EXPECT_FALSE(HasTopTwoTrumpsInOneHand());
    Deal("4s", "AK2.2.2.2", "654.3.3.3", "Q9.4.4.4", "JT.5.5.5");
    EXPECT_TRUE(HasTopTwoTrumpsInOneHand());
    CurSeat = 0;
    EXPECT_FALSE(HasTopTwoTrumpsInOneHand());
}

TEST(TrumpTests, SolidTrumpsForALongSuit)
{
    Deal("4s", "AK32.AKQ32.2.2", "Q654.54.3.3", "J9.4.4.4", "T8.5.5.5");
    ChosenSuit = 0;
    EXPECT_FALSE(CanDrawTrumpsForLongSuit());  // no long side suit marked
    EXPECT_EQ(ChosenSuit, 1);
    CurSeat = 3;
    MarkLongSuit(2);
    EXPECT_TRUE(CanDrawTrumpsForLongSuit());
    EXPECT_TRUE(SolidTrumps);
    // Once set, the honour test passes through the flag.
    PutHandInPlay(3, "5432.AKQ32.2.2");
    EXPECT_TRUE(CanDrawTrumpsForLongSuit());
}

TEST(TrumpTests, RuffOrDraw)
{
    // South holds no trump: no ruff suit, no entry: false, ChosenSuit kept.
    Deal("4s", ".AK32.A32.5432", "AK54.54.Q3.A76", "QJ9.QJT9.KJ.KJ8", "T8732.876.T987.");
    ChosenSuit = 3;
    EXPECT_FALSE(RuffOrDrawTrumps());
    EXPECT_EQ(ChosenSuit, 3);
    // South void in diamonds with trumps, partner's bare ace there: a ruff
    // plan is set and the answer is false.
    Deal("4s", "QJ32.AK32.A32.", "AK54.54.Q3.A", "9.QJT9.KJ.KJ8", "T876.876.T987.");
    SideTrumpLen = 9;
    PlanSuits = {};
    RuffPlanF = PlanActiveF = PlanHoldF = false;
    EXPECT_FALSE(RuffOrDrawTrumps());
    EXPECT_TRUE(RuffPlanF);
    EXPECT_EQ(PlanSuits[0], 1);
    // Fourth hand: partner's trump wins a diamond trick.
    SetTrick({{2, "D8"}, {3, "D2"}, {4, "S6"}});
    WinningCard = TCardRec{kSix, 1, false, 0, 0, 0, 0, 0, 4};
    SeatToPlay(1);
    CurSeat = 2;
    TrickPos = 4;
    EXPECT_TRUE(PartnerWinsWithRuff());
}
