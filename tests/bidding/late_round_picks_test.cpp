// The late rounds' small tests and pickers: each table gives the hand of the
// seat to act (spades, hearts, clubs, diamonds), the auction from North's
// deal and what the routine answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/suit_finders.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct TestCase {
    const char* Name;
    const char* Hand;
    Calls Auction;
    bool Expected;
};

struct PickCase {
    const char* Name;
    const char* Hand;
    Calls Auction;
    WideChar Expected;
};

TEST(OtherMajorHasFour, ReadsTheMajorBesideTheCursor)
{
    const struct {
        i32 Cursor;
        const char* Hand;
        bool Expected;
    } cases[] = {
        {kSpades, "AK32.QJ32.32.432", true},  {kSpades, "AK32.QJ3.432.432", false},
        {kHearts, "AK32.QJ32.32.432", true},  {kHearts, "AK3.QJ32.432.432", false},
        {kClubs, "AK32.QJ32.32.432", false},
    };
    for (const auto& c : cases) {
        LoadHand(1, c.Hand);
        CurSuit = c.Cursor;
        EXPECT_EQ(OtherMajorHasFour(), c.Expected) << c.Cursor << " " << c.Hand;
    }
}

TEST(RedoubledByNESeat, TellsOwnAndOpposingRedoublerByTheSeatToAct)
{
    const struct {
        WideChar Doubler;
        i32 Seat;
        bool Own, Opp;
    } cases[] = {
        {'N', kSouth, true, false}, {'N', kNorth, true, false}, {'N', kEast, false, true},
        {'E', kWest, true, false},  {'E', kSouth, false, true}, {'S', kNorth, false, false},
        {'W', kEast, false, false},
    };
    for (const auto& c : cases) {
        FreshDeal(1);
        ActAs(c.Seat);
        Doubler = c.Doubler;
        EXPECT_EQ(RedoubledByOwnNESeat(), c.Own) << static_cast<char>(c.Doubler) << c.Seat;
        EXPECT_EQ(RedoubledByOppNESeat(), c.Opp) << static_cast<char>(c.Doubler) << c.Seat;
    }
    Doubler = ' ';
}

// North opened 1H and partner answered; North to act.
TEST(PartnerSuitStopped, PartnersSuitCallAndTheAcesHeld)
{
    const Calls spades = {"1H", "P", "1S", "P"};
    const Calls notrump = {"1H", "P", "1N", "P"};
    const struct {
        const char* Name;
        const char* Hand;
        Calls Auction;
        bool Stopped, FewAces;
    } cases[] = {
        {"ace of partner's suit, the only ace", "A32.K5432.Q32.32", spades, true, true},
        {"ace of partner's suit and one more", "A32.A5432.Q32.32", spades, true, false},
        {"another ace, king guards partner's suit", "K2.A5432.Q32.A32", spades, true, true},
        {"partner's suit unguarded", "432.AK432.Q32.32", spades, false, false},
        {"partner bid notrump", "A32.K5432.Q32.32", notrump, false, false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        EXPECT_EQ(PartnerSuitStopped(), c.Stopped) << c.Name;
        EXPECT_EQ(PartnerSuitStoppedFewAces(), c.FewAces) << c.Name;
    }
}

TEST(ShortInUnshownSuit, OnlySuitsTheSideHasNotNamed)
{
    const Calls majors = {"1H", "P", "1S", "P"};
    const TestCase cases[] = {
        {"singleton diamond", "A432.K5432.Q32.3", majors, true},
        {"void in clubs", "A432.K5432..Q432", majors, true},
        {"singleton in a shown suit only", "A.K5432.Q432.432", majors, false},
        {"no short suit", "A32.K5432.Q32.32", majors, false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        EXPECT_EQ(ShortInUnshownSuit(), c.Expected) << c.Name;
    }
}

TEST(StopsSkippedStrain, TheStrainBetweenPartnersSuitAndTheAgreedMinor)
{
    const struct {
        const char* Name;
        const char* Hand;
        Calls Auction;
        WideChar Agreed;
        bool Expected;
    } cases[] = {
        {"clubs agreed, partner bid diamonds", "A32.432.KQ432.32", {"1C", "P", "1D", "P"}, 'c', true},
        {"clubs agreed, partner hearts, diamonds stopped", "432.432.KQ432.A2", {"1C", "P", "1H", "P"}, 'c', true},
        {"clubs agreed, partner hearts, diamonds open", "A32.432.KQ432.32", {"1C", "P", "1H", "P"}, 'c', false},
        {"diamonds agreed, partner hearts", "A32.432.32.KQ432", {"1D", "P", "1H", "P"}, 'd', true},
        {"diamonds agreed, partner spades, hearts stopped", "432.A32.32.KQ432", {"1D", "P", "1S", "P"}, 'd', true},
        {"a major agreed", "A32.432.32.KQ432", {"1D", "P", "1H", "P"}, 'h', false},
        {"partner passed last", "A32.432.KQ432.32", {"1C", "P", "1D", "P", "2C", "P", "P", "2S"}, 'c', false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        SetSideAgreedSuit(c.Agreed);
        EXPECT_EQ(StopsSkippedStrain(), c.Expected) << c.Name;
    }
}

TEST(OppFirstBidAboveSecondBid, ComparesLevelThenStrain)
{
    const TestCase cases[] = {
        {"their 2S over our 1H", "A32.432.KQ432.32", {"1C", "P", "1H", "2S"}, true},
        {"their 1S over our 1H", "A32.432.KQ432.32", {"1C", "P", "1H", "1S"}, true},
        {"their 1H below our 1S", "A32.432.KQ432.32", {"1C", "1H", "1S", "P"}, false},
        {"their 2D below our 3C", "A32.432.KQ432.32", {"1C", "2D", "3C", "P"}, false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        EXPECT_EQ(OppFirstBidAboveSecondBid(), c.Expected) << c.Name;
    }
}

TEST(CueControlsAllSuits, UncuedSuitsByAceVoidOrSecondBidCuedOnesWithoutTheAce)
{
    // North opened 1H, partner's 2C is the side's second bid.
    const Calls twoClubs = {"1H", "P", "2C", "P"};
    const struct {
        const char* Name;
        const char* Hand;
        const char* Cued;
        bool Expected;
    } cases[] = {
        {"aces outside, hearts cued, clubs partner's", "A2.KQ432.5432.A2", "h", true},
        {"hearts neither cued nor held by the ace", "A2.KQ432.5432.A2", "", false},
        {"hearts cued but the ace held", "A2.AQ432.5432.K2", "h", false},
        {"void in the uncued diamonds", "A32.KQ432.65432.", "h", true},
        {"spades uncued without the ace", "K2.KQ432.5432.A2", "h", false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, twoClubs);
        UncuedSuits.fill(true);
        for (const char* s = c.Cued; *s; ++s) MarkSuitCueBid(*s);
        EXPECT_EQ(CueControlsAllSuits(), c.Expected) << c.Name;
    }
}

// North opened 1D, South 1H, North raised: South to act.
TEST(MajorFitWithLongMinor, LongMinorAndTheSecondBidMajorRaised)
{
    const Calls raised = {"1D", "P", "1H", "P", "2H", "P"};
    const TestCase cases[] = {
        {"long clubs, four hearts", "32.K432.AQ5432.2", raised, true},
        {"long clubs, one heart", "432.K.AQ5432.432", raised, false},
        {"long hearts", "32.KQ5432.A432.2", raised, false},
        {"the side's last call in a minor", "32.K432.AQ5432.2", {"1D", "P", "1H", "P", "2C", "P"}, false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        EXPECT_EQ(MajorFitWithLongMinor(), c.Expected) << c.Name;
    }
}

TEST(LenInSecondBidSuit, LengthOfPartnersResponseSuit)
{
    SetUpTurn("A32.K432.Q32.432", kNorth, {"1C", "P", "1H", "P"});
    EXPECT_EQ(LenInSecondBidSuit(), 4);
    SetUpTurn("A32.K432.Q32.432", kNorth, {"1C", "P", "1N", "P"});
    EXPECT_EQ(LenInSecondBidSuit(), 0);
}

TEST(FirstOtherFourCardSuit, SkipsTheFirstBidSuit)
{
    const Calls oneSpade = {"1S", "P", "2D", "P"};
    const PickCase cases[] = {
        {"hearts beside the opened spades", "AKQ2.K432.Q432.5", oneSpade, 'h'},
        {"clubs before diamonds", "AKQ3.K.Q432.5432", oneSpade, 'c'},
        {"diamonds", "AKQ32.K2.Q2.5432", oneSpade, 'd'},
        {"none", "AKQ432.K32.Q32.5", oneSpade, 'b'},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        EXPECT_EQ(FirstOtherFourCardSuit(), c.Expected) << c.Name;
    }
}

// The side named only the majors: 1S, 2H, 2S, 3H; North to act.
TEST(UnbidSuitPickers, DiamondsFirstOfThreeClubsFirstNotShort)
{
    const Calls majors = {"1S", "P", "2H", "P", "2S", "P", "3H", "P"};
    const struct {
        const char* Name;
        const char* Hand;
        WideChar OfFirstThree, NotShort;
    } cases[] = {
        {"no short suit", "AKQ32.K3.Q32.432", 'd', 'c'},
        {"singleton club", "AKQ32.K32.2.5432", 'd', 'd'},
        {"void club, singleton diamond", "AKQ432.K432.Q32.", 'd', 'c'},
        {"void club and singleton diamond", "AKQ5432.K5432..2", 'd', 'b'},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, majors);
        EXPECT_EQ(UnbidSuitOfFirstThree(), c.OfFirstThree) << c.Name;
        EXPECT_EQ(late_rounds::UnbidSuitNotShort(), c.NotShort) << c.Name;
    }
    // A minor named by the side's second bid is skipped too.
    SetUpTurn("AKQ32.K3.Q32.432", kNorth, {"1S", "P", "2C", "P", "2S", "P", "3H", "P"});
    EXPECT_EQ(late_rounds::UnbidSuitNotShort(), 'd');
}

TEST(LastUncuedAce, NamesTheSuitOnlyWhenOneIsLeftAndHeadedByTheAce)
{
    const struct {
        const char* Name;
        const char* Hand;
        const char* Cued;
        WideChar Expected;
    } cases[] = {
        {"diamonds left, ace held", "K2.AKJ54.K32.AQ2", "shc", 'd'},
        {"diamonds left, king on top", "K2.AKJ54.A32.KQ2", "shc", 'b'},
        {"two suits left", "K2.AKJ54.K32.AQ2", "sh", 'b'},
        {"every suit cued", "K2.AKJ54.K32.AQ2", "shcd", 'b'},
        {"void in the suit left", "AK2.AKJ54.K5432.", "shc", 'b'},
    };
    for (const auto& c : cases) {
        ResetDoubleState();
        LoadHand(1, c.Hand);
        UncuedSuits.fill(true);
        for (const char* s = c.Cued; *s; ++s) MarkSuitCueBid(*s);
        EXPECT_EQ(LastUncuedAce(), c.Expected) << c.Name;
    }
}

// 1C 1H 2D 2S: North holds the side's third bid (2D), partner's 2S is the
// side's last call.
TEST(ThirdOrLastCallStrain, LongerSuitThenHonoursThenTheThirdBid)
{
    const Calls auction = {"1C", "P", "1H", "P", "2D", "P", "2S", "P"};
    const PickCase cases[] = {
        {"more spades", "A432.32.KQ32.K32", auction, 's'},
        {"more diamonds", "A32.32.KQ32.K432", auction, 'd'},
        {"equal, spades richer", "AK3.5432.KQ3.432", auction, 's'},
        {"equal, diamonds richer", "432.5432.KQ3.AK3", auction, 'd'},
        {"equal length and points", "K32.5432.KQ3.K32", auction, 'd'},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        LevelFixedF = false;
        CurSuit = kHearts;
        WideChar strain = 'x';
        ThirdOrLastCallStrain(strain);
        EXPECT_EQ(strain, c.Expected) << c.Name;
        EXPECT_TRUE(LevelFixedF) << c.Name;
        EXPECT_EQ(CurSuit, kHearts) << c.Name << ": the cursor comes back";
    }
}

// Hearts agreed after 1H 2H 3C: North to act, East's call decides whether
// the right-hand opponent has just passed.
TEST(AceCueBidChoice, CueAnAceFourOfTheAgreedStrainOrPass)
{
    const struct {
        const char* Name;
        const char* Hand;
        Calls Auction;
        WideChar Strain, Level;
        bool Pass, Cue;
    } cases[] = {
        {"ace of spades to cue", "A32.KQ432.K32.K2", {"1H", "P", "2H", "P", "3H", "P", "3S", "P"}, 's', '1', false, true},
        {"ace of clubs, below the contract's strain", "K32.KQ432.A32.K2", {"1H", "P", "2H", "P", "3H", "P", "3S", "P"},
         'c', '1', false, true},
        {"no ace, next hand passed", "K32.KQ432.K32.K2", {"1H", "P", "2H", "P", "3H", "P", "3S", "P"}, 'h', '4', false,
         false},
        {"no ace, next hand bid", "K32.KQ432.K32.K2", {"1H", "P", "2H", "P", "3H", "P", "3S", "4C"}, '0', ' ', true,
         false},
    };
    for (const auto& c : cases) {
        SetUpTurn(c.Hand, kNorth, c.Auction);
        SetSideAgreedSuit('h');
        UncuedSuits.fill(true);
        PassChosenF = false;
        Auction.NewLevel = ' ';
        bool decided = false, passF = false, cueF = false;
        WideChar strain = 'b';
        AceCueBidChoice(decided, passF, cueF, strain);
        EXPECT_TRUE(decided) << c.Name;
        EXPECT_EQ(strain, c.Strain) << c.Name;
        if (c.Level != ' ') {
            EXPECT_EQ(Auction.NewLevel, c.Level) << c.Name;
        }
        EXPECT_EQ(passF, c.Pass) << c.Name;
        EXPECT_EQ(PassChosenF, c.Pass) << c.Name;
        EXPECT_EQ(cueF, c.Cue) << c.Name;
        EXPECT_EQ(SideCueBid(), c.Cue) << c.Name;
    }
}

} // namespace
