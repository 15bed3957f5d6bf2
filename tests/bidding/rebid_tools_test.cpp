// The shared tests, pickers and call makers of the partnership's later
// calls: each row sets a hand and the auction that reaches the routine,
// then checks what the routine reads from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "core/alert_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "tests/support/bidding_fixture.h"

namespace kestrix {
namespace {

using test::SetUpTurn;

// Hands are spades.hearts.clubs.diamonds; North deals and East and West pass.
constexpr i32 kNorth = 1;

struct BoolRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    bool Expected;
};

struct LetterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;  // the side's agreed strain, ' ' for none set
    WideChar Expected;
};

TEST(RebidTools, OtherMajorMinorStoppedTestsTheMajorThenTheMinor)
{
    const std::vector<BoolRow> rows = {
        // North's 1S and 2D: hearts and clubs are the suits to stop.
        {"hearts and clubs stopped", "432.A32.K32.5432", {"1S", "P", "2C", "P", "2D", "P"}, true},
        {"hearts open, spades beside the point", "A32.432.K32.5432", {"1S", "P", "2C", "P", "2D", "P"}, false},
        {"clubs open", "432.A32.432.A432", {"1S", "P", "2C", "P", "2D", "P"}, false},
        // Partner's last call in clubs moves the minor to diamonds.
        {"partner in clubs: diamonds", "432.A32.432.A432", {"1S", "P", "2D", "P", "3C", "P"}, true},
        {"partner in clubs: club stopper no help", "432.A32.K32.5432", {"1S", "P", "2D", "P", "3C", "P"}, false},
        // A notrump first bid leaves spades as the major.
        {"notrump first bid: spades", "A32.432.K32.5432", {"1N", "P", "2C", "P", "2D", "P"}, true},
        {"notrump first bid: hearts no help", "432.A32.K32.5432", {"1N", "P", "2C", "P", "2D", "P"}, false},
    };
    for (const BoolRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        CurSuit = kDiamonds;
        EXPECT_EQ(OtherMajorMinorStopped(), r.Expected);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(RebidTools, StopperShowStrainNamesTheCheapestStopAboveAnAgreedMinor)
{
    const std::vector<std::string> calls = {"1C", "P", "3C", "P"};
    const std::vector<LetterRow> rows = {
        {"clubs: diamonds first", "A32.A32.5432.K32", calls, 'c', 'd'},
        {"clubs: hearts next", "A32.A32.K432.432", calls, 'c', 'h'},
        {"clubs: spades last", "A32.432.K432.432", calls, 'c', 's'},
        {"clubs: nothing stopped", "432.432.AK32.432", calls, 'c', '0'},
        // Over diamonds the diamond stopper is beside the point.
        {"diamonds: hearts first", "A32.A32.5432.K32", calls, 'd', 'h'},
        {"diamonds: spades", "A32.432.5432.K32", calls, 'd', 's'},
        {"diamonds: nothing stopped", "432.432.A432.K32", calls, 'd', '0'},
        {"a major agreed", "A32.A32.A432.A32", calls, 'h', '0'},
        {"nothing agreed", "A32.A32.A432.A32", calls, 'b', '0'},
    };
    for (const LetterRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        SetSideAgreedSuit(r.Agreed);
        CurSuit = kClubs;
        EXPECT_EQ(StopperShowStrain(), r.Expected);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RebidTools, OtherBiddableSuitCharWantsFiveCardsOrFourUnderTheJackOrBetter)
{
    const std::vector<LetterRow> rows = {
        // The opener's first call: no main suit and nothing agreed.
        {"K-J-x-x counts", "KJ32.Q432.T98.32", {}, ' ', 's'},
        {"10-9-x-x does not, Q-x-x-x does", "T932.Q432.A98.32", {}, ' ', 'h'},
        {"any five cards count", "T93.A2.T9832.J32", {}, ' ', 'c'},
        {"an honour doubleton is no suit", "T932.AK.Q32.5432", {}, ' ', 'b'},
        // South after North's 1S: the first-bid suit is skipped...
        {"the first-bid suit skipped", "KJ32.T98.AQ.5432", {"1S", "P"}, ' ', 'b'},
        // ...unless two equal long suits name the main suit.
        {"the higher equal long suit skipped", "AKJ32.T.QJ432.32", {"1H", "P"}, ' ', 'c'},
        {"the agreed suit skipped", "T93.QJ32.A98.K32", {"1S", "P"}, 'h', 'b'},
    };
    for (const LetterRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        if (r.Agreed != ' ') SetSideAgreedSuit(r.Agreed);
        EXPECT_EQ(OtherBiddableSuitChar(), r.Expected);
    }
}

TEST(RebidTools, FourCardSuitOf54SkipsTheSuitOfTheSideLastCall)
{
    const std::vector<LetterRow> rows = {
        {"four hearts beside partner's clubs", "AK432.Q432.3.K32", {"1S", "P", "2C", "P"}, ' ', 'h'},
        {"four hearts are partner's suit", "AK432.Q432.3.K32", {"1S", "P", "2H", "P"}, ' ', '0'},
        {"four diamonds", "AK432.32.K3.Q432", {"1S", "P", "2H", "P"}, ' ', 'd'},
        {"not 5-4", "AK432.Q43.32.K32", {"1S", "P", "2C", "P"}, ' ', '0'},
    };
    for (const LetterRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        EXPECT_EQ(FourCardSuitOf54(), r.Expected);
    }
}

TEST(RebidTools, HasAKQJOtherSuitIgnoresTheSideLastCallSuit)
{
    // South after North's 1S, South's 2C and North's 2H.
    const std::vector<std::string> calls = {"1S", "P", "2C", "P", "2H", "P"};
    const std::vector<BoolRow> rows = {
        {"A-K-Q-J clubs", "32.K4.AKQJ73.Q32", calls, true},
        {"A-K-Q-J hearts, partner's suit", "32.AKQJ.T9873.32", calls, false},
        {"A-K-Q-10 is not enough", "32.K4.AKQT73.Q32", calls, false},
        {"A-K-Q-J spades", "AKQJ.32.T9873.32", calls, true},
    };
    for (const BoolRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        EXPECT_EQ(HasAKQJOtherSuit(), r.Expected);
    }
}

TEST(RebidTools, HasWeakUnbidSuitWantsThreeLowCardsInASuitNobodyNamed)
{
    // Spades, clubs and hearts named; diamonds unbid.
    const std::vector<std::string> calls = {"1S", "P", "2C", "P", "2H", "P"};
    const std::vector<BoolRow> rows = {
        {"J-x-x diamonds", "32.K4.AK9873.J32", calls, true},
        {"Q-x-x diamonds", "32.K4.AK9873.Q32", calls, false},
        {"J-x diamonds", "32.K43.AK9873.J2", calls, false},
        {"weak hearts were named", "32.J43.AK9873.K2", calls, false},
    };
    for (const BoolRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const i32 seat = SetUpTurn(r.Hand, kNorth, r.Calls);
        MarkSuitsShownBySide();
        CurSeat = seat;
        CurSuit = kSpades;
        EXPECT_EQ(HasWeakUnbidSuit(), r.Expected);
        EXPECT_EQ(CurSuit, kSpades);
    }
    // A suit the side has marked long does not count.
    const i32 seat = SetUpTurn("32.K4.AK9873.J32", kNorth, calls);
    MarkSuitsShownBySide();
    CurSeat = seat;
    MarkLongSuit(kDiamonds);
    EXPECT_FALSE(HasWeakUnbidSuit());
}

TEST(RebidTools, ControlsBetweenSuitsNeedsTheAcesOfTheSuitsSkipped)
{
    // North 1H, South 1S, North 2S, South's fourth bid, North's last call.
    const auto calls = [](const char* fourth, const char* last) {
        return std::vector<std::string>{"1H", "P", "1S", "P", "2S", "P", fourth, "P", last, "P"};
    };
    const std::vector<BoolRow> rows = {
        {"clubs to diamonds", "KQ432.K2.KQ32.32", calls("4C", "4D"), true},
        {"clubs to hearts with the diamond ace", "KQ432.K2.KQ3.A32", calls("4C", "4H"), true},
        {"clubs to hearts without it", "KQ432.A2.KQ3.K32", calls("4C", "4H"), false},
        {"clubs to spades with both aces", "KQ432.A2.KQ3.A32", calls("4C", "4S"), true},
        {"clubs to spades, the heart ace missing", "KQ432.K2.KQ3.A32", calls("4C", "4S"), false},
        {"diamonds to hearts", "KQ432.K2.KQ3.K32", calls("4D", "4H"), true},
        {"diamonds to spades with the heart ace", "KQ432.A2.KQ3.K32", calls("4D", "4S"), true},
        {"diamonds to spades without it", "KQ432.K2.KQ3.A32", calls("4D", "4S"), false},
        {"hearts to spades", "KQ432.K2.KQ3.K32", calls("4H", "4S"), true},
        {"spades first never", "KQ432.A2.AQ3.A32", calls("4S", "5C"), false},
        {"clubs to notrump never", "KQ432.A2.AQ3.A32", calls("4C", "4N"), false},
    };
    for (const BoolRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        EXPECT_EQ(ControlsBetweenSuits(), r.Expected);
    }
}

TEST(RebidTools, PassAndHigherLongSuitDecideTheTurn)
{
    SetUpTurn("AKJ32.T.QJ432.32", kNorth, {"1H", "P"});
    bool done = false;
    WideChar strain = 'b';
    BidHigherLongSuit(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_TRUE(LevelFixedF);

    SetUpTurn("AKJ32.T.QJ432.32", kNorth, {"1H", "P"});
    done = false;
    DecidePass(done);
    EXPECT_TRUE(done);
    EXPECT_TRUE(PassChosenF);
}

struct FourthSuitRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Strain;
    WideChar Level;
    bool Marked;  // the side's call flag and the fourth-suit bidder set
};

TEST(RebidTools, BidFourthSuitForcingMarksAllButAFreeSpadeBid)
{
    const std::vector<FourthSuitRow> rows = {
        {"diamonds", "K32.A2.KQ32.5432", {"1H", "P", "1S", "P", "2C", "P"}, 'd', '1', true},
        // Clubs, diamonds, hearts: with three spades the finder jumps to
        // 2S and marks the jump shift, which makes it forcing.
        {"spades short: jump", "K32.A2.5432.KQ32", {"1C", "P", "1D", "P", "1H", "P"}, 's', '2', true},
        // With four spades 1S is a natural bid: no marks.
        {"spades natural", "K432.A2.532.KQ32", {"1C", "P", "1D", "P", "1H", "P"}, 's', '1', false},
        {"spades over a two-level club bid", "K432.A2.532.KQ32", {"1D", "P", "1H", "P", "2C", "P"}, 's', '1', true},
        {"no fourth suit", "K432.A2.532.KQ32", {"1S", "P", "2S", "P"}, 'b', '1', true},
        {"an opponent bid", "K432.A2.532.KQ32", {"1H", "1S", "2C", "P", "2D", "P"}, 'b', '1', true},
    };
    for (const FourthSuitRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        Prefs.A4thSuitF = 1;
        FourthSuitForcingAlert = false;
        FourthSuitBidder = ' ';
        SetSideFlag(true);
        WideChar strain = ' ';
        BidFourthSuitForcing(strain);
        EXPECT_EQ(strain, r.Strain);
        EXPECT_EQ(Auction.NewLevel, r.Level);
        EXPECT_EQ(SideCallFlag(), r.Marked);
        EXPECT_EQ(FourthSuitBidder == BidLetter, r.Marked);
        EXPECT_EQ(FourthSuitForcingAlert, r.Marked);
        bool sideFlag = false;
        GetSideFlag(sideFlag);
        EXPECT_EQ(sideFlag, r.Marked);  // cleared for the free spade bid
    }
}

struct JumpShiftRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Expected;
    WideChar Level;  // the level set with the suit
};

TEST(RebidTools, PickJumpShiftSuitTakesANewSuitOfThreeCards)
{
    const std::vector<JumpShiftRow> rows = {
        // Above partner's hearts: spades without heart support, 2S.
        {"spades above hearts", "AKJ32.2.KQ32.432", {"1H", "P"}, 's', '2'},
        {"two spades are too few", "A2.2.KQ32.KQ5432", {"1H", "P"}, 'b', ' '},
        // Below partner's spades: three spades are enough over a major.
        {"hearts below spades", "432.KQ32.AQ32.32", {"1S", "P"}, 'h', '3'},
        {"hearts below spades, two spades", "32.KQ32.AQ32.432", {"1S", "P"}, 'b', ' '},
        // Below a minor four cards of partner's suit are needed.
        {"hearts above diamonds", "32.KQ2.AQ32.5432", {"1D", "P"}, 'h', '2'},
        {"above diamonds but their hearts", "32.KQ2.AQ32.432", {"1D", "1H"}, 'b', ' '},
        {"clubs below diamonds, four diamonds", "32.KQ2.AQ32.5432", {"1D", "1H"}, 'c', '3'},
    };
    for (const JumpShiftRow& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUpTurn(r.Hand, kNorth, r.Calls);
        Auction.NewLevel = ' ';
        EXPECT_EQ(PickJumpShiftSuit(), r.Expected);
        EXPECT_EQ(Auction.NewLevel, r.Level);
        EXPECT_EQ(HasJumpShifted(), r.Expected != 'b');
        EXPECT_EQ(SideCallFlag(), r.Expected != 'b');
    }
}

} // namespace
} // namespace kestrix
