// The tests on the user's call against the side's earlier calls and the
// recorders of splinters, asks and answers: the side's bids as the
// recording leaves them, South's call accepted, then the view the
// interpretation takes and the check under test.
#include <gtest/gtest.h>

#include <string>

#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/slam_answers.h"
#include "core/state.h"
#include "flow/user_call_checks.h"
#include "flow/user_call_process.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;

namespace {

TCallRec Call(const char* text, WideChar by)
{
    return TCallRec{static_cast<WideChar>(text[0]), static_cast<WideChar>(text[1]), by};
}

// The side's recorded bids ("" for none, e.g. "1h"), the last bid before
// the user's, South's call and the agreed strain; South to act.
struct Auction4 {
    const char* b1 = "";
    WideChar by1 = 'S';
    const char* b2 = "";
    WideChar by2 = 'N';
    const char* b3 = "";
    const char* last = "";
    WideChar lastBy = 'N';
    const char* user = "";
    WideChar agreed = 'b';
};

void Set(TCallRec& cell, const char* text, WideChar by) { cell = *text ? Call(text, by) : kEmptyCall; }

void Load(const Auction4& a)
{
    test::FreshDeal(kNorth);
    test::ActAs(kSouth);
    Set(Auction.FirstBidNS, a.b1, a.by1);
    Set(DealState.SecondBidNS, a.b2, a.by2);
    Set(Auction.SavedCallANS, a.b3, 'S');
    Set(Auction.LastBid, a.last, a.lastBy);
    Set(HumanBid, a.user, 'S');
    Auction.Contract = HumanBid;
    Auction.LastCallNS = HumanBid;
    AgreedStrainNS = a.agreed;
    TakeUserCallView();
}

} // namespace

TEST(UserCallChecks, TwoStepsAboveTheLastBid)
{
    struct Case {
        const char *last, *user;
        bool above;
    };
    const Case cases[] = {{"1c", "1h", true}, {"1d", "1s", true}, {"1h", "1t", true}, {"1s", "2c", true},
                          {"1c", "1d", false}, {"1t", "2d", false}, {"1h", "2c", false}};
    for (const Case& c : cases) {
        Load(Auction4{.last = c.last, .user = c.user});
        EXPECT_EQ(IsTwoStepsAbove(), c.above) << c.last << " " << c.user;
    }
}

TEST(UserCallChecks, FourthSuitNeedsFourDifferentSuits)
{
    struct Case {
        const char *name, *b1, *b2, *b3, *user;
        bool fourth;
    };
    const Case cases[] = {
        {"four suits", "1c", "1h", "1s", "2d", true},
        {"a suit repeated", "1c", "1h", "1s", "2c", false},
        {"notrump among them", "1c", "1h", "1t", "2d", false},
        {"only three bids", "1c", "1h", "", "2d", false},
    };
    for (const Case& c : cases) {
        Load(Auction4{.b1 = c.b1, .b2 = c.b2, .b3 = c.b3, .last = c.b3, .user = c.user});
        EXPECT_EQ(IsFourthSuitCall(), c.fourth) << c.name;
    }
}

TEST(UserCallChecks, MinimumOverOpponentAndJumpAfterThreeNotrump)
{
    Load(Auction4{.last = "2s", .lastBy = 'E', .user = "3d"});
    EXPECT_TRUE(IsMinimumOverOpponent());
    Load(Auction4{.last = "2s", .lastBy = 'N', .user = "3d"});
    EXPECT_FALSE(IsMinimumOverOpponent()) << "partner's bid";
    Load(Auction4{.last = "2s", .lastBy = 'E', .user = "4d"});
    EXPECT_FALSE(IsMinimumOverOpponent()) << "a jump";

    Load(Auction4{.b1 = "3t", .b2 = "4d", .last = "4d", .user = "6d"});
    EXPECT_TRUE(IsJumpAfterThreeNT());
    Load(Auction4{.b1 = "3t", .b2 = "4t", .last = "4t", .user = "6t"});
    EXPECT_FALSE(IsJumpAfterThreeNT()) << "partner's second bid in notrump";
}

TEST(UserCallChecks, SlamTryNewSuit)
{
    struct Case {
        const char* name;
        Auction4 a;
        bool slamTry;
    };
    const Case cases[] = {
        {"a new suit over the agreed major at the four level",
         {.b1 = "1s", .b2 = "3s", .last = "3s", .user = "4c", .agreed = 's'}, true},
        {"no agreed strain", {.b1 = "1s", .b2 = "2h", .last = "2h", .user = "3c"}, false},
        {"the agreed strain itself", {.b1 = "1s", .b2 = "3s", .last = "3s", .user = "4s", .agreed = 's'}, false},
        {"notrump", {.b1 = "1s", .b2 = "3s", .last = "3s", .user = "3t", .agreed = 's'}, false},
        {"below the three level", {.b1 = "1c", .b2 = "1h", .last = "1h", .user = "2d", .agreed = 'c'}, false},
    };
    for (const Case& c : cases) {
        Load(c.a);
        DealState.SlamStageNS = ' ';
        EXPECT_EQ(IsSlamTryNewSuit(), c.slamTry) << c.name;
    }
}

TEST(UserCallChecks, ReverseRaisesItsAlert)
{
    // 1D by South, 1S by North, 2H by South: a reverse.
    Load(Auction4{.b1 = "1d", .b2 = "1s", .last = "1s", .user = "2h"});
    Auction.Contract = HumanBid;
    ReverseBidAlert = false;
    EXPECT_TRUE(IsUserReverse());
    EXPECT_TRUE(ReverseBidAlert);
    // With the reverse alert switched off the call is still a reverse.
    Load(Auction4{.b1 = "1d", .b2 = "1s", .last = "1s", .user = "2h"});
    Prefs.AReverseF = 0;
    ReverseBidAlert = false;
    EXPECT_TRUE(IsUserReverse());
    EXPECT_FALSE(ReverseBidAlert);
    // A bid in the opponents' suit is marked for the manual instead.
    Prefs.AReverseF = 1;
    Load(Auction4{.b1 = "1d", .b2 = "1s", .last = "1s", .user = "2c"});
    Auction.LastSuitEW = 'c';
    ConsultManualAlert = false;
    EXPECT_FALSE(IsUserReverse());
    EXPECT_TRUE(ConsultManualAlert);
}

TEST(UserCallChecks, CueBidInTheOpponentsSuitAndAfterAJumpRaise)
{
    struct Case {
        const char* name;
        Auction4 a;
        WideChar oppSuit;
        bool cue;
    };
    const Case cases[] = {
        {"the opponents' suit",
         {.b1 = "1c", .b2 = "2c", .b3 = "3c", .last = "3h", .lastBy = 'E', .user = "4h", .agreed = 'c'}, 'h', true},
        {"the opponents' suit before the side's third bid",
         {.b1 = "1c", .b2 = "2c", .last = "3h", .lastBy = 'E', .user = "4h", .agreed = 'c'}, 'h', false},
        {"a new suit after partner's jump raise",
         {.b1 = "1h", .b2 = "3h", .last = "3h", .user = "4c", .agreed = 'h'}, ' ', true},
        {"an unbid suit with no cue yet", {.b1 = "1h", .b2 = "2h", .last = "2h", .user = "3c", .agreed = 'h'}, ' ',
         false},
    };
    for (const Case& c : cases) {
        Load(c.a);
        Auction.LastSuitEW = c.oppSuit;
        UncuedSuits.fill(true);
        DealState.SlamStageNS = ' ';
        EXPECT_EQ(IsCueBidCall(), c.cue) << c.name;
    }
    // A suit already cue-bid once counts again (a second-round cue).
    Load(Auction4{.b1 = "1h", .b2 = "2h", .last = "2h", .user = "3c", .agreed = 'h'});
    UncuedSuits.fill(true);
    UncuedSuit(kClubs) = false;
    DealState.SlamStageNS = ' ';
    EXPECT_TRUE(IsCueBidCall());
}

TEST(UserCallChecks, SplinterAndAceAskRecorders)
{
    Load(Auction4{.b1 = "1s", .b2 = "2s", .last = "2s", .user = "4d"});
    SplinterAlert = false;
    RecordUserSplinter();
    EXPECT_EQ(SplinterBid.Bidder, 'S');
    EXPECT_EQ(SplinterBid.Strain, 'd');
    EXPECT_TRUE(SplinterAlert);
    EXPECT_EQ(SideAgreedSuit(), 's');

    // 4NT with Blackwood on: South asks, spades agreed, the alert raised.
    Load(Auction4{.b1 = "1s", .b2 = "3s", .last = "3s", .user = "4t"});
    ConvCards.BlackWoodF = 1;
    BlackwoodAlert = false;
    RecordUserAceAsk('s');
    EXPECT_EQ(BlackwoodAsker, 'S');
    EXPECT_TRUE(BlackwoodAlert);
    EXPECT_EQ(SideAgreedSuit(), 's');
    EXPECT_TRUE(SideCallFlag());

    // A bid that is no ask records nothing.
    Load(Auction4{.b1 = "1s", .b2 = "3s", .last = "3s", .user = "4s"});
    RecordUserAceAsk('s');
    EXPECT_EQ(BlackwoodAsker, 'b');
    EXPECT_EQ(GerberAsker, 'b');
}

TEST(UserCallChecks, SlamStageAdvancesAndRecordsTheKingAnswer)
{
    Load(Auction4{.b1 = "1s", .b2 = "3s", .last = "5t", .user = "6h", .agreed = 's'});
    ConvCards.BlackWoodF = 1;
    DealState.SlamStageNS = '1';
    AdvanceUserSlamStage();
    EXPECT_EQ(SideSlamStage(), '2');
    EXPECT_EQ(Auction.KingsShownNS, 2);
    AdvanceUserSlamStage();
    EXPECT_EQ(SideSlamStage(), '3');
    DealState.SlamStageNS = ' ';
    AdvanceUserSlamStage();
    EXPECT_EQ(SideSlamStage(), ' ');
}

TEST(UserCallChecks, KeycardAnswerIsRecordedOnlyWithKeycardBlackwood)
{
    // Spades agreed, the side's slam stage at 1, partner's 5C: South's 5H
    // is recorded as the key-card answer.
    Auction4 a{.b1 = "1s", .b2 = "3s", .last = "5c", .user = "5h", .agreed = 's'};
    Load(a);
    DealState.SlamStageNS = '1';
    TakeUserCallView();
    ConvCards.RKCF = 0;
    RecordUserKeycardAnswer();
    EXPECT_EQ(KeycardAnswer.Seat, 0);

    Load(a);
    DealState.SlamStageNS = '1';
    MalowanBidder = ' ';
    TakeUserCallView();
    ConvCards.RKCF = 1;
    RecordUserKeycardAnswer();
    EXPECT_EQ(KeycardAnswer.Seat, kSouth);
    EXPECT_EQ(KeycardAnswer.Strain, 'h');
    EXPECT_EQ(KeycardAnswer.Step, -1) << "no step is named after clubs";
    EXPECT_EQ(SideSlamStage(), '1');
}
