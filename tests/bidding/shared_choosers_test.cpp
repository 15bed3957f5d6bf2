// The shared choosers of the later rounds: the four-card suit to show, the
// responder's first call, the ace asks and the control cue bids (hands are
// written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include "bidding/responses/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/four_card_suit.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(FourCardSuitToBid, UpTheLineOverTheReferenceBid)
{
    bool done = true;
    // Partner opened 1D; 4-4-4-1 with a singleton diamond: every candidate
    // has two four-card fellows, so none is chosen.
    SetUpTurn("KQ32.AJ32.K432.5", 1, {"1D", "P"});
    EXPECT_EQ(FourCardSuitToBid(false, done), ' ');
    EXPECT_FALSE(done);
    SetUpTurn("K32.AJ32.K432.52", 1, {"1D", "P"});
    EXPECT_EQ(FourCardSuitToBid(false, done), 'c');
    EXPECT_TRUE(done);
    // Over 1S spades is never a candidate.
    SetUpTurn("KQ32.A32.K432.52", 1, {"1S", "P"});
    EXPECT_EQ(FourCardSuitToBid(false, done), 'c');
}

TEST(ResponderFirstCall, PassedHandTwoNotrumpAndTheAcolJumpShift)
{
    bool done = false;
    WideChar strain = 'b';
    // Unpassed 11 HCP 4-3-3-3: not the passed-hand 2NT.
    SetUpTurn("AJ32.K32.Q32.J32", 3, {"1H", "P"});
    CurSuit = 2;
    ResponderFirstCall(done, strain);
    EXPECT_FALSE(done && strain == 't' && Auction.NewLevel == '2');
    // The same hand passed first: 2NT with the jump-shift mark.
    SetUpTurn("AJ32.K32.Q32.J32", 1, {"P", "P", "1H", "P"});
    CurSuit = 2;
    done = false;
    strain = 'b';
    ResponderFirstCall(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '2');
    EXPECT_TRUE(HasJumpShifted());

    // ACOL, partner's 1H, 16 HCP with 3-3-4-3: clubs with a jump to three.
    SetConvs({{"ACOLF", 1}, {"AmStdF", 0}});
    SetUpTurn("AQ3.K32.KQ32.A32", 3, {"1H", "P"});
    CurSuit = 2;
    done = false;
    strain = 'b';
    ResponderFirstCall(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(Auction.NewLevel, '3');
    EXPECT_TRUE(SideCallFlag());
}

TEST(StartAceAsk, BlackwoodWithNeitherAskOnTheCard)
{
    SetConvs({{"BlackWoodF", 0}, {"GerberF", 0}});
    SetUpTurn("AK32.K32.Q32.A32", 1, {"1S", "P", "3S", "P"});
    bool done = false;
    WideChar strain = 'b';
    StartAceAsk(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '4');
    EXPECT_EQ(BlackwoodAsker, 'N');
    EXPECT_EQ(ConvCards.BlackWoodF, 1);
    EXPECT_EQ(Prefs.BlackWoodF, 0);  // the user's card is left alone
    EXPECT_TRUE(SideCallFlag());
}

TEST(StartAceAsk, GerberOverPartnersNotrump)
{
    SetUpTurn("AK32.K32.Q32.A32", 3, {"1N", "P"});
    bool done = false;
    WideChar strain = 'b';
    StartAceAsk(done, strain);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(GerberAsker, 'N');
}

TEST(ControlCueBids, AceCueAndSlamControls)
{
    // Partner's 2H, spades agreed, aces of hearts and clubs: hearts is marked
    // on the way up, clubs is the cue bid.
    SetUpTurn("KQ32.A32.A432.32", 1, {"1S", "P", "2H", "P"});
    SetSideAgreedSuit('s');
    EXPECT_EQ(AceControlCueBid(), 'c');
    EXPECT_FALSE(IsSuitUncued('h'));
    EXPECT_FALSE(IsSuitUncued('c'));

    SetUpTurn("KQ32.A32.A432.32", 1, {"1C", "P", "3C", "P"});
    SetSideAgreedSuit('c');
    EXPECT_FALSE(HasSlamControls());  // two aces, no shortness, clubs agreed
    SetUpTurn("A432.A32.A432.A", 1, {"1C", "P", "3C", "P"});
    SetSideAgreedSuit('c');
    EXPECT_TRUE(HasSlamControls());
    EXPECT_FALSE(TwoUncuedAces());  // four aces
}

TEST(ControlCueBids, TheRecordAndTheChooser)
{
    SetUpTurn("KQ32.A32.Q432.32", 1, {"1S", "P", "3S", "P"});
    SetSideAgreedSuit('s');
    EXPECT_FALSE(ControlsUncuedSuits());  // spades and hearts both uncued
    MarkKingCueBid('t');
    EXPECT_FALSE(AnyKingCueBid());
    for (WideChar s : {'s', 'h', 'c', 'd'}) MarkSuitCueBid(s);
    EXPECT_TRUE(AllSuitsCueBid());
    // Every suit cue-bid: no king control outside, so the agreed strain, or
    // nothing when the contract is in it already.
    SetUpTurn("Q432.QJ2.Q432.32", 1, {"1S", "P", "3S", "P", "4C", "P"});
    SetSideAgreedSuit('s');
    for (WideChar s : {'s', 'h', 'c', 'd'}) MarkSuitCueBid(s);
    EXPECT_EQ(ChooseCueBid(false, false), 's');
}
