#include <gtest/gtest.h>

#include "core/conventions.h"

#include "core/bid_memory.h"

#include "core/alert_flags.h"

#include <string>
#include <vector>

#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "flow/game_loop.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/auction_record.h"

using namespace kestrix;

namespace {

// The calls every seat makes in turn, from the dealer on: "1S", "3NT", "P",
// "X", "XX", or "raw:<level><strain>" for an entry written straight into
// the review list, as a faulty rule could leave it, "none" for a turn that
// records nothing.
std::vector<std::string> Script;
std::size_t ScriptPos = 0;

void ScriptedCall()
{
    if (ScriptPos >= Script.size()) {
        PassBid();
        CountPass();
        return;
    }
    std::string t = Script[ScriptPos++];
    const bool hint = t.size() > 5 && t.compare(t.size() - 5, 5, "+hint") == 0;
    if (hint) t.resize(t.size() - 5);
    if (hint) HintF = true;  // the user asks for a hint while this call is shown
    if (t.rfind("dirty:", 0) == 0) {
        // A decider that writes its memory and the working cards, then
        // fails to make a legal call.
        t = t.substr(6);
        WeakTwoAlert = true;
        TkOutDblMade = true;
        OvercallerEW = 'W';
        ConvCards.GerberF = 1;
        Auction.AcesShownEW = 3;
    }
    if (t == "none") return;
    if (t == "P") {
        PassBid();
        CountPass();
    } else if (t == "X" || t == "XX") {
        CallFlags = {};
        CallFlags[t == "X" ? 1 : 2] = true;
        MakeDoubleCall();
        FinishCall();
    } else if (t.rfind("raw:", 0) == 0) {
        AddCallToReview(t[4], t[5]);
    } else {
        CallFlags = {};
        Auction.NewLevel = t[0];
        LevelFixedF = true;
        WideChar strain = t.size() > 2 ? 't' : static_cast<WideChar>(std::tolower(t[1]));
        MakeBid(strain);
        LevelFixedF = false;
    }
}

class AuctionLoop : public ::testing::Test {
protected:
    HeadlessPlatform* hp = nullptr;

    void SetUp() override
    {
        hp = &UseHeadlessPlatform(7);
        hp->SetWaitHook([](WaitKind kind) {
            if (kind != WaitKind::Call || HumanCallDoneF) return;
            SetBidSeatS();
            ScriptedCall();
            HumanCallDoneF = true;
        });
        ComputerCallOverride = ScriptedCall;
        // Run flags a deal leaves behind (when several cases share a process).
        DealState.FinalContract = kEmptyCall;
        ExitProgramF = LastWasReplayF = ReplayBoardF = SameDealerF = AllPassRebidF = AllPassContF = false;
        RebidCount = 0;
        Prefs = TPrefsRec{};
        ResetRunState();
        QuitAuctionF = QuitDealF = false;
        StartGame();  // the first deal of a run: South deals
    }

    void Run(std::vector<std::string> calls)
    {
        Script = std::move(calls);
        ScriptPos = 0;
        RunAuction();
    }

    std::vector<std::string> Recorded() const
    {
        std::vector<std::string> out;
        for (const RecordedCall& c : AuctionCalls) {
            if (c.Level == 'P') out.push_back("P");
            else if (c.Level == 'D') out.push_back("X");
            else if (c.Level == 'R') out.push_back("XX");
            else out.push_back(std::string(1, c.Level) + (c.Strain == 't' ? std::string("NT") : std::string(1, static_cast<char>(std::toupper(c.Strain)))));
        }
        return out;
    }
};

} // namespace

TEST_F(AuctionLoop, EndsAfterThreePassesFollowingTheLastCall)
{
    ASSERT_EQ(Auction.Dealer, 3);
    struct Case {
        std::vector<std::string> calls;
        WideChar by;  // the contract cell's mark
    };
    const Case cases[] = {
        {{"1S", "P", "P", "P"}, 'S'},
        {{"1S", "X", "P", "P", "P"}, 'D'},
        {{"1S", "P", "P", "X", "P", "P", "P"}, 'D'},
        {{"1C", "1H", "X", "XX", "P", "P", "P"}, 'Z'},
        {{"P", "P", "P", "1NT", "P", "P", "P"}, 'E'},
    };
    for (const Case& c : cases) {
        SetUp();
        const long guards = CallGuardCount;
        Run(c.calls);
        std::vector<std::string> expected = c.calls;
        EXPECT_EQ(Recorded(), expected);
        EXPECT_EQ(CallGuardCount, guards);
        EXPECT_EQ(RecordedCallCount(), static_cast<i32>(c.calls.size()));
        EXPECT_EQ(hp->ultimatums, 0);
        EXPECT_FALSE(AllPassedF);
        const std::string last = *std::find_if(c.calls.rbegin(), c.calls.rend(),
                                               [](const std::string& s) { return s[0] >= '1' && s[0] <= '7'; });
        EXPECT_EQ(DealState.FinalContract.Level, last[0]);
        EXPECT_EQ(DealState.FinalContract.By, c.by);
        // The dealer moves on after the board.
        EXPECT_EQ(Auction.Dealer, 4);
        EXPECT_EQ(BoardDealer, 3);
    }
}

TEST_F(AuctionLoop, OneSpadeThreePassesSetsContractAndTrumps)
{
    Run({"1S", "P", "P", "P"});
    EXPECT_EQ(DealState.FinalContract, (TCallRec{'1', 's', 'S'}));
    EXPECT_EQ(DealState.TrumpSuit, 1);
    EXPECT_TRUE(DealState.AuctionOver[3]);
    EXPECT_FALSE(DealState.AuctionOver[4]);
    EXPECT_TRUE(BoardHands == DealtHands);
}

TEST_F(AuctionLoop, FourOpeningPassesShowTheAllPassWindow)
{
    Run({"P", "P", "P", "P"});
    EXPECT_EQ(hp->CountShown("choice", "AllPass"), 1);
    EXPECT_TRUE(AllPassedF);
    EXPECT_EQ(AuctionCalls.size(), 4u);
    EXPECT_FALSE(DealState.FinalContract.Level >= '1' && DealState.FinalContract.Level <= '7');
    EXPECT_EQ(DealState.TrumpSuit, 0);
    // Continue (the default button) ends the deal: the game loop deals anew.
    EXPECT_TRUE(QuitDealF);
    EXPECT_FALSE(ContinuePressedF);
    EXPECT_EQ(hp->ultimatums, 0);
}

TEST_F(AuctionLoop, AllPassRebidDealsTheSameCardsWithTheSameDealer)
{
    hp->QueueChoice("AllPass", 1);  // Rebid
    Run({"P", "P", "P", "P"});
    EXPECT_TRUE(SameDealerF);
    EXPECT_TRUE(AllPassRebidF);
    EXPECT_EQ(RebidCount, 1);
    const HandTable before = DealtHands;
    const i32 dealer = BoardDealer;
    QuitAuctionF = QuitDealF = false;
    StartGame();
    EXPECT_EQ(Auction.Dealer, dealer);
    EXPECT_TRUE(before == DealtHands);
}

TEST_F(AuctionLoop, GuardTurnsMissingOrIllegalCallsIntoPasses)
{
    struct Case {
        const char* what;
        std::vector<std::string> calls;
        std::vector<std::string> recorded;
        long guards;
    };
    const Case cases[] = {
        {"a bid above seven", {"1S", "8S", "P", "P"}, {"1S", "P", "P", "P"}, 1},
        {"a double of partner's bid", {"1S", "P", "X", "P", "P"}, {"1S", "P", "P", "P"}, 1},
        {"a turn that records nothing", {"1S", "none", "P", "P"}, {"1S", "P", "P", "P"}, 1},
        {"a bid below the contract", {"2S", "raw:1H", "P", "P"}, {"2S", "P", "P", "P"}, 1},
        {"a double of the own side's bid", {"1S", "P", "raw:Db", "P", "P"}, {"1S", "P", "P", "P"}, 1},
        {"a double after a redouble", {"1S", "X", "XX", "raw:Db", "P", "P", "P"}, {"1S", "X", "XX", "P", "P", "P"}, 1},
        {"a redouble of a doubled contract by the doublers", {"1S", "X", "P", "raw:RD", "P", "P"}, {"1S", "X", "P", "P", "P"}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const long before = CallGuardCount;
        Run(c.calls);
        EXPECT_EQ(Recorded(), c.recorded) << c.what;
        EXPECT_EQ(CallGuardCount - before, c.guards) << c.what;
        EXPECT_EQ(RecordedCallCount(), static_cast<i32>(c.recorded.size())) << c.what;
        EXPECT_EQ(hp->ultimatums, 0) << c.what;
    }
}

TEST_F(AuctionLoop, ATurnTakenBackLeavesNothingOfWhatItWrote)
{
    Run({"1S", "dirty:raw:8S", "P", "P", "P"});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"1S", "P", "P", "P"}));
    EXPECT_FALSE(WeakTwoAlert);
    EXPECT_FALSE(TkOutDblMade);
    EXPECT_NE(OvercallerEW, 'W');
    EXPECT_EQ(ConvCards.GerberF, 0);
    EXPECT_EQ(Auction.AcesShownEW, 0);
    // A legal call keeps what its turn wrote.
    SetUp();
    Run({"1S", "dirty:P", "P", "P"});
    EXPECT_TRUE(TkOutDblMade);
    EXPECT_EQ(ConvCards.GerberF, 1);
    EXPECT_EQ(Auction.AcesShownEW, 3);
}

TEST_F(AuctionLoop, BidAboveSevenLeavesTheContractAsItWas)
{
    Run({"1S", "8S", "P", "P"});
    EXPECT_EQ(DealState.FinalContract, (TCallRec{'1', 's', 'S'}));
}

TEST(AuctionRules, LegalityOfACallAfterARecordedAuction)
{
    auto calls = [](std::initializer_list<RecordedCall> l) { return std::vector<RecordedCall>(l); };
    const RecordedCall s1S{'S', '1', 's'}, wP{'W', 'P', ' '}, wX{'W', 'D', 'b'}, nP{'N', 'P', ' '};
    struct Case {
        std::vector<RecordedCall> before;
        RecordedCall call;
        bool legal;
    };
    const Case cases[] = {
        {{}, {'S', '1', 'c'}, true},
        {{}, {'S', 'D', 'b'}, false},         // nothing to double
        {calls({s1S}), {'N', 'P', ' '}, false},  // out of turn
        {calls({s1S}), {'W', '1', 's'}, false},
        {calls({s1S}), {'W', '1', 't'}, true},
        {calls({s1S}), {'W', '8', 's'}, false},
        {calls({s1S}), {'W', '2', 'x'}, false},
        {calls({s1S}), {'W', 'D', 'b'}, true},
        {calls({s1S, wP}), {'N', 'D', 'b'}, false},  // partner's bid
        {calls({s1S, wP, nP}), {'E', 'D', 'b'}, true},
        {calls({s1S, wX}), {'N', 'R', 'D'}, true},
        {calls({s1S, wX}), {'N', 'D', 'b'}, false},
        {calls({s1S, wX, nP}), {'E', 'R', 'D'}, false},  // the doublers' side
        {calls({s1S, wX, {'N', 'R', 'D'}}), {'E', 'D', 'b'}, false},
        {calls({s1S, wX, {'N', 'R', 'D'}}), {'E', '2', 'c'}, true},
        {calls({s1S, wP, nP, {'E', 'P', ' '}}), {'S', 'P', ' '}, false},  // the auction is over
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLegalCall(c.before, c.call), c.legal)
            << "call " << c.call.By << c.call.Level << c.call.Strain << " after " << c.before.size() << " calls";
}

TEST(AuctionRules, EndStateCountsPassesAfterTheLastCall)
{
    auto seq = [](const std::string& s) {
        std::vector<RecordedCall> v;
        const char* seats = "SWNE";
        int i = 0;
        for (char c : s) v.push_back({seats[i++ % 4], c == 'p' ? 'P' : (c == 'x' ? 'D' : '1'), c == 'p' ? ' ' : 's'});
        return v;
    };
    EXPECT_EQ(AuctionEndState(seq("ppp")), 0);
    EXPECT_EQ(AuctionEndState(seq("pppp")), 1);
    EXPECT_EQ(AuctionEndState(seq("bpp")), 0);
    EXPECT_EQ(AuctionEndState(seq("bppp")), 2);
    EXPECT_EQ(AuctionEndState(seq("bxpp")), 0);
    EXPECT_EQ(AuctionEndState(seq("bxppp")), 2);
    EXPECT_EQ(AuctionEndState(seq("bppxpp")), 0);
    EXPECT_EQ(AuctionEndState(seq("bppxppp")), 2);
    EXPECT_EQ(AuctionEndState(seq("pppbppp")), 2);
}

TEST_F(AuctionLoop, RebidOfAPassedOutDealKeepsThePreviousDealsScore)
{
    // The previous deal scored 60 below the line for North-South.
    SlotPoints(1, 1) = 60;
    RecomputeRowTotal(1);
    ScoreLineDueF = true;
    ScoreUndo.Valid = true;
    ScoreUndo.Row = 1;
    ScoreSide = 1;
    for (int round = 1; round <= 2; ++round) {
        hp->QueueChoice("AllPass", 1);
        Run({"P", "P", "P", "P"});
        EXPECT_EQ(RowTotal(1), 60) << "rebid " << round;
        EXPECT_GE(RebidCount, 1);
        QuitAuctionF = QuitDealF = false;
        StartGame();
    }
    EXPECT_EQ(hp->CountShown("choice", "AllPass"), 2);
}

TEST_F(AuctionLoop, ContinueAfterAllPassMovesTheDealerOnInRubberPlay)
{
    Run({"P", "P", "P", "P"});
    EXPECT_FALSE(AllPassContF);
    EXPECT_EQ(Auction.Dealer, 4);
    EXPECT_FALSE(SameDealerF);
}

TEST_F(AuctionLoop, ContinueAfterAllPassKeepsDealerAndDealNumberInChicago)
{
    Prefs.Chicago = 1;
    ResetRunState();
    QuitAuctionF = QuitDealF = false;
    StartGame();
    const i32 dealer = Auction.Dealer;
    const HandTable first = DealtHands;
    Run({"P", "P", "P", "P"});
    EXPECT_TRUE(AllPassContF);
    EXPECT_EQ(Auction.Dealer, dealer);
    QuitAuctionF = QuitDealF = false;
    StartGame();
    EXPECT_EQ(Auction.Dealer, dealer);
    EXPECT_FALSE(AllPassContF);
    EXPECT_FALSE(first == DealtHands);  // a new deal, same place in the cycle
}

TEST_F(AuctionLoop, ContinueOnAReplayedBoardRestoresTheRunningRubber)
{
    ReplayBoardF = true;
    BelowLine[1][kRowTotal] = 60;
    Run({"P", "P", "P", "P"});
    EXPECT_EQ(BelowLine[1][kRowTotal], 0);
    EXPECT_TRUE(LastWasReplayF);
    EXPECT_FALSE(ReplayBoardF);
}

TEST_F(AuctionLoop, QuitThenCancelEndsTheAuctionForTheNextDealer)
{
    hp->QueueChoice("AllPass", 2);     // Quit
    hp->QueueChoice("RubberWin2", 2);  // Cancel
    Run({"P", "P", "P", "P"});
    EXPECT_FALSE(QuitDealF);
    EXPECT_FALSE(ExitProgramF);
    EXPECT_EQ(Auction.Dealer, 4);

    SetUp();
    hp->QueueChoice("AllPass", 2);     // Quit
    hp->QueueChoice("RubberWin2", 0);  // Exit
    Run({"P", "P", "P", "P"});
    EXPECT_TRUE(ExitProgramF);
    EXPECT_TRUE(QuitDealF);
}

TEST_F(AuctionLoop, NewDealSetUpClearsEveryAuctionOverFlag)
{
    DealState.AuctionOver.fill(true);
    SetUpNewDeal();
    for (i32 d = 1; d <= 4; ++d) EXPECT_FALSE(DealState.AuctionOver[d]);
    EXPECT_TRUE(QuitAuctionF);
    EXPECT_TRUE(QuitDealF);
    EXPECT_TRUE(SkipCallCheckF);
}

TEST_F(AuctionLoop, ReplayPreviousBoardDealsTheLastBoardAgainWithItsDealer)
{
    Run({"1S", "P", "P", "P"});
    const HandTable board1 = DealtHands;
    ASSERT_EQ(BoardDealer, 3);
    QuitAuctionF = QuitDealF = false;
    JustStartedF = false;  // as the hand-result window leaves it
    StartGame();  // the next board; the last one becomes the previous board
    EXPECT_EQ(Auction.Dealer, 4);
    EXPECT_FALSE(board1 == DealtHands);

    // What the Replay Previous Board command does.
    Auction.Dealer = BoardDealer;
    DeckFromPrevBoard();
    LastWasReplayF = ReplayBoardF = QuitDealF = QuitAuctionF = SkipCallCheckF = SameDealerF = true;
    HumanCallDoneF = false;
    Run({});
    QuitAuctionF = QuitDealF = false;
    StartGame();
    EXPECT_EQ(Auction.Dealer, 3);
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 slot = 1; slot <= 13; ++slot) {
            EXPECT_EQ(DealtHands[seat][slot].Rank, board1[seat][slot].Rank);
            EXPECT_EQ(DealtHands[seat][slot].Suit, board1[seat][slot].Suit);
        }
}

TEST_F(AuctionLoop, HintAfterEastsCallTakesTheUsersCallOnce)
{
    Prefs.FastPlayF = 1;
    Run({"1S", "P", "P", "2H+hint", "P", "P", "P"});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"1S", "P", "P", "2H", "P", "P", "P"}));
    EXPECT_FALSE(HintF);
    EXPECT_EQ(hp->ultimatums, 0);
}

TEST_F(AuctionLoop, CurrentScoreFollowsTheReplayFlagAtEachDealStart)
{
    EXPECT_TRUE(hp->MenuEnabled("CurrentScore6"));
    for (bool replay : {true, false}) {
        ReplayBoardF = replay;
        QuitAuctionF = QuitDealF = false;
        StartGame();
        EXPECT_EQ(hp->MenuEnabled("CurrentScore6"), !replay);
    }
}
