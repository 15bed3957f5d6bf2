// The user's calls after the side's first round, through the real bidding
// wait: the calls before South's are scripted (South's earlier calls made as
// a computer seat makes them), South types the call, and the explanation
// the alert box gives and the marks the computer reads later are checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bidding/slam/ace_ask_answers.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/cue_bids.h"
#include "bidding/common/keycard_marks.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/slam_answers.h"
#include "core/state.h"
#include "flow/bid_alerts.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/resets.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string SouthCallBox;  // what the box shown after South's call named
std::string Names(Form& box);

// What the computer's own rules would have recorded before South's call
// (an agreed strain, say), set with South's side to act.
using Prepare = std::function<void()>;

// The calls before South's from `dealer`, then South types `keys` ('P' a
// pass, '8' a double) holding `hand` (spades, hearts, clubs, diamonds).
HeadlessPlatform& UserCalls(i32 dealer, const std::vector<std::string>& before, const std::string& keys,
                            const std::vector<ConvSetting>& convs = {}, const Prepare& setup = {},
                            const std::string& hand = "K.Q2.AK32.Q65432")
{
    HeadlessPlatform& hp = UseHeadlessPlatform(3, 1024, 768);
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    ExitProgramF = QuitAuctionF = QuitDealF = false;
    FreshDeal(dealer);
    SetDealtHandSHCD(kSouth, hand);
    BuildPointTable();
    ClearAlertFlags();
    MalowanBidder = DOPIBidder = ' ';
    SetConvs(convs);
    const i32 seat = ScriptAuction(before);
    EXPECT_EQ(seat, 3) << "South is not to act";
    SetBidSeatS();
    if (setup) setup();
    TurnMode = -1;
    HumanBid = TCallRec{' ', ' ', ' '};
    for (char k : keys) hp.QueueKey(k);
    // The alert box shown once South has called (in the first rounds,
    // while the opponents have not bid) names South's alerts and, acknowledged,
    // lowers them: what it named is kept.
    SouthCallBox.clear();
    hp.SetFormHook("BdgAlerts", [](Form& box) {
        if (HumanCallDoneF) SouthCallBox = Names(box);
    });
    MyEventLoop2();
    EXPECT_TRUE(HumanCallDoneF);
    SetBidSeatS();
    return hp;
}

// The names an alert box shows: "first" or "first / second".
std::string Names(Form& box)
{
    const std::string a = box.At("BdgAlertLabel2").Caption, b = box.At("BdgAlertLabel3").Caption;
    return b.empty() ? a : a + " / " + b;
}

// What the alert box names for South's call: the box shown after it, else
// the box the raised alerts would show.
std::string BoxLabels()
{
    if (!SouthCallBox.empty()) return SouthCallBox;
    BdgAlertsForm box;
    box.Shown();
    return Names(box);
}

} // namespace

TEST(UserLaterCalls, EachCallGetsItsExplanation)
{
    struct Case {
        const char* Name;
        i32 Dealer;
        std::vector<std::string> Before;
        const char* Keys;
        std::vector<ConvSetting> Convs;
        const char* Box;
        Prepare Then = {};
    };
    const Prepare heartsAgreed = [] { SetSideAgreedSuit('h'); };
    const Case cases[] = {
        {"Stayman", 1, {"1N", "P"}, "2C", {}, "Stayman Response"},
        {"a transfer", 1, {"1N", "P"}, "2D", {}, "Transfer Bid"},
        {"a weak two", 3, {}, "2H", {{"TwoWeakBidF", 1}}, "Weak Two Opening"},
        {"Blackwood over partner's raise", 3, {"1H", "P", "3H", "P"}, "4T", {}, "    Blackwood"},
        {"key-card Blackwood with hearts agreed", 3, {"1H", "P", "3H", "P"}, "4T", {}, "RKC - Blackwood",
         heartsAgreed},
        {"a cue bid below the agreed suit", 3, {"1H", "P", "3H", "P"}, "4C", {}, " Cue Bidding", heartsAgreed},
        {"a new suit with no suit agreed: no alert", 3, {"1H", "P", "3H", "P"}, "4C", {}, ""},
        {"new minor forcing", 1, {"1D", "P", "1H", "P", "1N", "P"}, "2C", {}, "New Minor Forcing"},
        {"Jacoby 2NT", 1, {"1S", "P"}, "2T", {}, "Jacoby 2NT Response"},
        {"a splinter", 1, {"1S", "P"}, "4C", {}, "  Splinter Bid"},
        {"forcing 1NT", 1, {"1S", "P"}, "1T", {}, "Forcing 1NT Response"},
        {"Gerber over 1NT", 1, {"1N", "P"}, "4C", {{"GerberF", 1}, {"BlackWoodF", 0}, {"SplinterF", 0}},
         "     Gerber"},
        {"a take-out double", 2, {"1H"}, "8", {}, ""},
        {"the fourth suit", 1, {"1C", "P", "1H", "P", "1S", "P"}, "2D", {}, "4th Suit Forcing"},
        {"the grand slam force", 1, {"1H", "P"}, "5T", {}, "5NT Grand Slam Force"},
        {"a new suit: no alert", 1, {"1H", "P"}, "1S", {}, ""},
    };
    for (const Case& c : cases) {
        UserCalls(c.Dealer, c.Before, c.Keys, c.Convs, c.Then);
        EXPECT_EQ(BoxLabels(), c.Box) << c.Name;
    }
}

TEST(UserLaterCalls, TheSecondRoundLeavesWhatTheComputerReads)
{
    UserCalls(1, {"1N", "P"}, "2C");
    EXPECT_TRUE(SideUsedStayman());
    TCallRec second;
    SideSecondBid(second);
    EXPECT_EQ(second, (TCallRec{'2', 'c', 'S'}));
    EXPECT_EQ(LastBidderLetter, 'S');

    UserCalls(1, {"1N", "P"}, "2D");
    EXPECT_TRUE(TransferPendingF);
    EXPECT_FALSE(TransferDoneF);

    UserCalls(1, {"1S", "P"}, "4C");
    EXPECT_EQ(SplinterBid.Bidder, 'S');
    EXPECT_EQ(SplinterBid.Strain, 'c');
    EXPECT_EQ(SideAgreedSuit(), 's');

    UserCalls(1, {"1S", "P"}, "2T");
    EXPECT_EQ(SideAgreedSuit(), 's');
    EXPECT_TRUE(Jacoby2NTAlert);
    EXPECT_FALSE(JumpShiftAlert);  // the jump shift to notrump is not alerted

    UserCalls(1, {"1H", "P"}, "5T");
    EXPECT_EQ(GrandSlamForceBidder, 'S');
    EXPECT_EQ(SideAgreedSuit(), 'h');

    UserCalls(1, {"1D", "P"}, "2D", {{"VelInvMinorR", 1}});
    EXPECT_TRUE(InvMinorRaiseAlert);
    EXPECT_TRUE(SideCallFlag());
    UserCalls(1, {"1D", "1S"}, "2D", {{"VelInvMinorR", 1}});
    EXPECT_FALSE(InvMinorRaiseAlert);  // not over an overcall
}

TEST(UserLaterCalls, TheLaterRoundsLeaveWhatTheComputerReads)
{
    const Prepare heartsAgreed = [] { SetSideAgreedSuit('h'); };
    // The side's third bid.
    UserCalls(3, {"1H", "P", "3H", "P"}, "4T", {}, heartsAgreed);
    EXPECT_EQ(BlackwoodAsker, 'S');
    bool forcing = false;
    GetSideFlag(forcing);
    EXPECT_TRUE(forcing);
    EXPECT_TRUE(SideCallFlag());
    UserCalls(3, {"1H", "P", "3H", "P"}, "4C", {}, heartsAgreed);
    EXPECT_TRUE(SideCueBid());
    EXPECT_FALSE(IsSuitUncued('c'));
    TCallRec third;
    SideThirdBid(third);
    EXPECT_EQ(third, (TCallRec{'4', 'c', 'S'}));

    // The side's fourth bid: new minor forcing keeps the side's suit open.
    UserCalls(1, {"1D", "P", "1H", "P", "1N", "P"}, "2C");
    EXPECT_TRUE(NwMinorForcingAlert);
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth, (TCallRec{'2', 'c', 'S'}));

    // The side's fifth bid: an ace ask with hearts agreed.
    UserCalls(3, {"1S", "P", "2H", "P", "3H", "P", "4C", "P"}, "4T", {}, heartsAgreed);
    EXPECT_EQ(SideRound(), 5);
    EXPECT_EQ(BlackwoodAsker, 'S');
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth, (TCallRec{'4', 't', 'S'}));

    // The late auction: five hearts over partner's 4NT shows two aces and
    // starts the side's slam stage.
    UserCalls(1, {"1S", "P", "2H", "P", "3H", "P", "4C", "P", "4N", "P"}, "5H", {}, heartsAgreed);
    EXPECT_EQ(SideRound(), 6);
    EXPECT_EQ(Auction.AcesShownNS, 2);
    EXPECT_EQ(SideSlamStage(), '0');
    TCallRec sixth;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth, (TCallRec{'5', 'h', 'S'}));
}

TEST(UserLaterCalls, APassInTheFifthRoundRecordsNothing)
{
    UserCalls(3, {"1S", "P", "2H", "P", "3H", "P", "4C", "P"}, "P");
    EXPECT_EQ(Auction.LastBid, (TCallRec{'4', 'c', 'N'}));
    TCallRec fifth;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth.By, ' ');
    EXPECT_EQ(LastBidderLetter, 'N');
}

TEST(UserLaterCalls, ACompletedTransferRestartsTheNotrumpAuction)
{
    const Prepare pending = [] { TransferPendingF = true; };
    // The user accepts partner's transfer: the side's notrump auction
    // starts again.
    UserCalls(3, {"1N", "P", "2D", "P"}, "2H", {}, pending);
    EXPECT_TRUE(TransferDoneF);
    EXPECT_FALSE(TransferPendingF);
    EXPECT_EQ(SideRound(), 1);
    TCallRec last;
    SideLastCall(last);
    EXPECT_EQ(last, (TCallRec{'1', 't', 'S'}));

    // Over an opponent's interference the call becomes the side's fourth
    // bid and the reading ends there.
    UserCalls(3, {"1N", "P", "2D", "3C"}, "3H", {}, pending);
    EXPECT_TRUE(TransferDoneF);
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth, (TCallRec{'3', 'h', 'S'}));
    EXPECT_EQ(Auction.LastBid, (TCallRec{'3', 'h', 'S'}));
}

TEST(UserLaterCalls, TheAlertSwitchKeepsTheBoxAwayButNotTheMeaning)
{
    HeadlessPlatform& hp = UserCalls(1, {"1N", "P"}, "2C", {{"AStayman", 0}});
    EXPECT_FALSE(StaymanAlert);
    EXPECT_TRUE(SideUsedStayman());
    ShowBidAlertsForm();
    EXPECT_EQ(hp.CountShown("form", "BdgAlerts"), 0);

    HeadlessPlatform& again = UserCalls(1, {"1S", "P"}, "4C", {{"HaltConvAlertF", 1}});
    EXPECT_TRUE(SplinterAlert);
    ShowBidAlertsForm();
    EXPECT_EQ(again.CountShown("form", "BdgAlerts"), 0);
}

TEST(UserLaterCalls, AnswersToTheAceAsksCountTheAcesAndKeyCards)
{
    struct Case {
        const char* Name;
        TCallRec Answer;
        std::vector<ConvSetting> Convs;
        i32 Aces;
    };
    const Case cases[] = {
        {"Blackwood one step", {'5', 'd', 'S'}, {{"RKCF", 0}}, 1},
        {"Blackwood three steps", {'5', 's', 'S'}, {{"RKCF", 0}}, 3},
        {"key card: spades show two", {'5', 's', 'S'}, {}, 2},
        {"a six-level answer shows one", {'6', 'c', 'S'}, {}, 1},
        {"5NT shows two", {'5', 't', 'S'}, {}, 2},
        {"Gerber three steps", {'4', 't', 'S'}, {{"BlackWoodF", 0}, {"GerberF", 1}, {"RKCF", 0}}, 3},
    };
    for (const Case& c : cases) {
        Prefs = TPrefsRec{};
        ConvCards = TPrefsRec{};
        FreshDeal(1);
        SetConvs(c.Convs);
        ScriptAuction({"1S", "P", "3S", "P", "4N", "P"});
        SetBidSeatS();
        HumanBid = c.Answer;
        RecordUserAceAnswer();
        EXPECT_EQ(Auction.AcesShownNS, c.Aces) << c.Name;
    }
    // Over a five-level interference the DOPI steps count from their suit.
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    FreshDeal(1);
    SetConvs({});
    ScriptAuction({"1S", "P", "3S", "P", "4N", "5D"});
    SetBidSeatS();
    HumanBid = TCallRec{'5', 's', 'S'};  // two steps above diamonds
    RecordUserAceAnswer();
    EXPECT_EQ(DOPIBidder, 'S');
    EXPECT_EQ(Auction.AcesShownNS, 3);
    EXPECT_EQ(SideSlamStage(), '0');
}

TEST(UserLaterCalls, TheResponsesThatNeedTheUsersHand)
{
    struct Case {
        const char* Name;
        i32 Dealer;
        std::vector<std::string> Before;
        const char* Keys;
        std::vector<ConvSetting> Convs;
        const char* Hand;
        const char* Box;
    };
    const Case cases[] = {
        {"Drury by a passed hand with 11 points", 3, {"P", "P", "1S", "P"}, "2C", {{"DruryF", 1}},
         "K.Q2.A432.Q65432", "  Reverse Drury"},
        {"no Drury with 14 points", 3, {"P", "P", "1S", "P"}, "2C", {{"DruryF", 1}}, "K.Q2.AK32.Q65432", ""},
        {"Truscott over a take-out double", 1, {"1S", "X"}, "2T", {{"ModernTkOutResponseF", 1}},
         "K.Q2.AK32.Q65432", "Truscott Response"},
        {"Lebensohl over their overcall", 1, {"1N", "2H"}, "2T", {{"LebensohlF", 1}}, "K.Q2.AK32.Q65432",
         "Lebensohl Response"},
        // The jump to four is read as a jump shift too.
        {"a Texas transfer with six spades", 1, {"2N", "P"}, "4H", {}, "AQ8765.2.K32.Q32",
         "Transfer Bid / Jump Shift Bid"},
    };
    for (const Case& c : cases) {
        UserCalls(c.Dealer, c.Before, c.Keys, c.Convs, {}, c.Hand);
        EXPECT_EQ(BoxLabels(), c.Box) << c.Name;
    }
    UserCalls(3, {"P", "P", "1S", "P"}, "2C", {{"DruryF", 1}}, {}, "K.Q2.A432.Q65432");
    EXPECT_EQ(DruryBidder, 'S');
    EXPECT_EQ(SideAgreedSuit(), 's');
    UserCalls(1, {"2N", "P"}, "4H", {}, {}, "AQ8765.2.K32.Q32");
    EXPECT_TRUE(TransferPendingF);
}

TEST(UserLaterCalls, FiveNotrumpLateIsTheGrandSlamForceOnlyWithoutKeyCards)
{
    const std::vector<std::string> auction{"1S", "P", "2H", "P", "3H", "P", "4C", "P", "4D", "P"};
    UserCalls(1, auction, "5T", {{"RKCF", 0}});
    EXPECT_EQ(GrandSlamForceBidder, 'S');
    EXPECT_TRUE(GrandSlamForceAlert);

    UserCalls(1, auction, "5T");
    EXPECT_EQ(GrandSlamForceBidder, ' ');
    EXPECT_FALSE(GrandSlamForceAlert);
}

TEST(UserLaterCalls, FourNotrumpWhileCueBiddingAsksForAcesAtOnce)
{
    const Prepare cueing = [] {
        SetSideAgreedSuit('h');
        MarkSideCueBid();
        MarkSuitCueBid('c');
        ClearAlertFlags();
    };
    UserCalls(1, {"1S", "P", "2H", "P", "3H", "P", "4C", "P", "4D", "P"}, "4T", {}, cueing);
    EXPECT_EQ(BlackwoodAsker, 'S');
    EXPECT_FALSE(SideCueBid());
    EXPECT_EQ(Auction.LastBid, (TCallRec{'4', 't', 'S'}));
    TCallRec sixth;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth.By, ' ');  // the reading ended before the bid was stored
}
