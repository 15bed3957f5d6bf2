#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/two_suiter.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East defends South's contract; North (the dummy) holds `north`.
void East(const char* call, const char* east, const char* north)
{
    SetContract(call, 3);
    PutHandInPlay(2, east);
    PutHandInPlay(1, north);
    PlayedCards = {};
    SuitLedMarks = {};
    SeatToPlay(2);
    LeadCard = TCardRec{};
}

} // namespace

TEST(TwoSuiter, TopAndLowestCards)
{
    East("4s", "32.AJ5.K2.", "");
    LeadCard.Suit = 4;
    SavedSeat = 2;
    CurSeat = 1;
    ChosenSuit = 3;
    EXPECT_EQ(ChooseTopCard(false), 0);  // void in the suit led
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(CurSeat, 2);
    EXPECT_EQ(CurSuit, 4);
    CurSuit = 3;
    EXPECT_EQ(ChooseTopCard(true), 1);
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(ChosenCardIdx, 1);

    // A defender with an unled ace plays its lowest card there.
    LeadCard.Suit = 3;
    CurSuit = 1;
    EXPECT_EQ(ChooseLowestCard(false), 3);
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(CurCardIdx, 3);
    SuitLedMarks = {};
    SuitLedMark(2) = true;  // hearts led already: the suit led instead
    EXPECT_EQ(ChooseLowestCard(false), 2);
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(ChooseLowestCard(true), 2);  // CurSuit kept (now clubs)
    // The unled ace in the trump suit does not count.
    East("4h", "32.AJ5.K2.", "");
    LeadCard.Suit = 1;
    EXPECT_EQ(ChooseLowestCard(false), 2);
    EXPECT_EQ(ChosenSuit, 1);
    // Declarer does not look for an unled ace.
    SeatToPlay(3);
    PutHandInPlay(3, "4.A2..");
    EXPECT_EQ(ChooseLowestCard(false), 1);
    EXPECT_EQ(ChosenSuit, 1);
}

TEST(TwoSuiter, SuitsOfATwoSuitedHandAgainstTheDummy)
{
    // East holds spades and hearts; the dummy's counted lengths decide.
    struct Case {
        const char* Name;
        const char* East;
        const char* North;
        bool StillHolds;
        i32 StillSuit;
        bool Pattern;
        i32 PatternSuit;
    } cases[] = {
        {"the dummy void in hearts", "QJ3.K92..", "K54..A32.T9", true, 1, true, 2},
        {"the dummy void in spades", "QJ3.K92..", ".A54.A32.T9", true, 2, true, 1},
        {"the dummy holds both", "QJ3.K92..", "K5.A4.A32.T9", false, 0, false, 0},
        {"three suits held", "QJ3.K92.4.", ".A54.A32.T9", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        East("3t", c.East, c.North);
        EXPECT_EQ(ChooseSuitDummyStillHolds(), c.StillHolds) << c.Name;
        EXPECT_EQ(ChosenSuit, c.StillSuit) << c.Name;
        CurSuit = 4;
        EXPECT_EQ(PickSuitByHeldPattern(), c.Pattern) << c.Name;
        EXPECT_EQ(ChosenSuit, c.PatternSuit) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(TwoSuiter, DiscardSuitByLengthsAndPoints)
{
    // 3-3 held against 2-2 counted: the suit with fewer points, hearts on a
    // tie.
    East("3t", "K32.Q54..", "54.32.AK32.A32");
    CurSuit = 3;
    EXPECT_TRUE(ChooseTwoSuiterDiscardSuit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSuit, 3);
    East("3t", "Q32.K54..", "54.32.AK32.A32");
    EXPECT_TRUE(ChooseTwoSuiterDiscardSuit());
    EXPECT_EQ(ChosenSuit, 1);
    East("3t", "J32.J54..", "54.32.AK32.A32");
    EXPECT_TRUE(ChooseTwoSuiterDiscardSuit());
    EXPECT_EQ(ChosenSuit, 2);
    // Longer than the dummy in spades only: spades.
    East("3t", "J432.J5..", "54.32.AK32.A32");
    EXPECT_TRUE(ChooseTwoSuiterDiscardSuit());
    EXPECT_EQ(ChosenSuit, 1);
    // The other suit of the pair taken when its cards are all seen.
    East("3t", "K32.Q54..", "54.32.AK32.A32");
    SetPlayed("AQJT9876.AKJT9876..");
    EXPECT_TRUE(ChooseTwoSuiterDiscardSuit());
    EXPECT_EQ(ChosenSuit, 1);  // hearts chosen, spades all accounted for
}

TEST(TwoSuiter, SwitchFromAnHonourLeadToTheOtherSuit)
{
    East("3t", "KJT.AQ6..", "..A432.T987");
    CurSuit = 2;
    CurCardIdx = 2;  // the queen
    EXPECT_TRUE(SwitchTwoSuiterLeadSuit());
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(ChosenSuit, 1);
    CurSuit = 2;
    CurCardIdx = 3;  // the six is no honour
    EXPECT_FALSE(SwitchTwoSuiterLeadSuit());
    EXPECT_EQ(ChosenSuit, 0);
    EXPECT_EQ(CurSuit, 2);
    // Spades and clubs switch only from clubs to spades.
    East("3t", "KJT..AQ6.", ".A432..T987");
    CurSuit = 3;
    CurCardIdx = 2;
    EXPECT_TRUE(SwitchTwoSuiterLeadSuit());
    EXPECT_EQ(CurSuit, 1);
    East("3t", "QJT..AQ6.", ".A432..T987");
    CurSuit = 1;
    CurCardIdx = 2;
    EXPECT_FALSE(SwitchTwoSuiterLeadSuit());
}
