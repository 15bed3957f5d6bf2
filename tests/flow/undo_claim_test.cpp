#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "flow/auto_driver.h"
#include "flow/claim.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "ui/play_markers.h"
#include "flow/undo.h"
#include "platform/headless/headless_platform.h"
#include "core/score_sheet.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

i32 CardsHeld()
{
    i32 n = 0;
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 s = 1; s <= 4; ++s)
            for (i32 k = 1; k <= 13; ++k)
                if (Hands[seat][s][k].Rank != 0) ++n;
    return n;
}

bool Holds(i32 seat, const TCardRec& c)
{
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[seat][c.Suit][k].Rank == c.Rank) return true;
    return false;
}

// Runs boards of a seed until `action` has acted once in a user's card wait
// (it answers true when it did); the deal then goes on to its end.
struct ActionRun {
    int Board = 0;
    DealRecord Record;
};

ActionRun RunWithAction(std::uint64_t seed, const std::function<bool()>& action)
{
    PrepareHeadlessRun(seed);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    bool acted = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Card && !acted && action()) {
            acted = true;
            // An undo or a claim ends the wait; otherwise the card is due.
            if (RestartPlay || QuitDealF) return;
        }
        AutoWaitHook(kind);
    });
    ActionRun r;
    for (int board = 1; board <= 60 && !acted; ++board) {
        r.Board = board;
        r.Record = RunOneDeal(board);
    }
    EXPECT_TRUE(acted);
    return r;
}

std::vector<TCardRec> PlayOfBoard(std::uint64_t seed, int board)
{
    PrepareHeadlessRun(seed);
    DealRecord rec;
    for (int b = 1; b <= board; ++b) rec = RunOneDeal(b);
    return rec.Play;
}

} // namespace

TEST(Undo, TakingBackTheLastTrickPutsItsCardsBackAndThePlayGoesOnAsBefore)
{
    struct Seen {
        TPlayCountRec Counts;
        Arr<TCardRec, 1, 4> Trick;
        i32 TrickWinner = 0;
        i32 HeldBefore = 0;
        bool Ok = false;
    } seen;
    ActionRun r = RunWithAction(3, [&] {
        // The user is on lead (the trick area is empty) after a few tricks.
        if (CurrentTrick[1].Rank != 0 || PlayCounts.PlayedN < 4 || PlayCounts.PlayedN > 11) return false;
        const i32 n = PlayCounts.PlayedN;
        seen.Counts = PlayCounts;
        seen.Trick = AllTricks.Tricks[n];
        seen.TrickWinner = AllTricks.Winner[n];
        seen.HeldBefore = CardsHeld();
        UndoLastTrickCommand();
        EXPECT_TRUE(RestartPlay);
        for (i32 p = 1; p <= 4; ++p) EXPECT_TRUE(Holds(seen.Trick[p].Seat, seen.Trick[p]));
        EXPECT_EQ(CardsHeld(), seen.HeldBefore + 4);
        EXPECT_EQ(PlayCounts.PlayedN, seen.Counts.PlayedN - 1);
        EXPECT_EQ(PlayCounts.PlayedE, seen.Counts.PlayedE - 1);
        EXPECT_EQ(PlayCounts.PlayedS, seen.Counts.PlayedS - 1);
        EXPECT_EQ(PlayCounts.PlayedW, seen.Counts.PlayedW - 1);
        const bool nsWon = seen.TrickWinner == 1 || seen.TrickWinner == 3;
        EXPECT_EQ(PlayCounts.TricksNS, seen.Counts.TricksNS - (nsWon ? 1 : 0));
        EXPECT_EQ(CurrentTrick[1].Rank, 0);
        // The trick's leader is to lead it again.
        EXPECT_EQ(LeadCard.Seat, seen.Trick[1].Seat);
        seen.Ok = true;
        return true;
    });
    ASSERT_TRUE(seen.Ok);
    // The deal was played to its end, legally, and exactly as without the undo.
    PlayedDealFacts facts;
    EXPECT_EQ(CheckPlayedDeal(facts), "");
    EXPECT_EQ(r.Record.Play.size(), 52u);
    std::vector<TCardRec> plain = PlayOfBoard(3, r.Board);
    ASSERT_EQ(plain.size(), r.Record.Play.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].Rank, r.Record.Play[i].Rank) << i;
        EXPECT_EQ(plain[i].Suit, r.Record.Play[i].Suit) << i;
    }
}

TEST(Undo, TakingBackTheTrickInProgressReturnsItsCardsOnly)
{
    bool ok = false;
    ActionRun r = RunWithAction(4, [&] {
        // The user follows to a trick already started, past trick 2.
        if (CurrentTrick[1].Rank == 0 || PlayCounts.PlayedN < 2) return false;
        const TPlayCountRec before = PlayCounts;
        const i32 held = CardsHeld();
        Arr<TCardRec, 1, 4> trick = CurrentTrick;
        i32 onTable = 0;
        for (i32 p = 1; p <= 4; ++p)
            if (trick[p].Rank != 0) ++onTable;
        const i32 leader = trick[1].Seat;
        UndoLastTrickCommand();
        EXPECT_EQ(CardsHeld(), held + onTable);
        for (i32 p = 1; p <= onTable; ++p) EXPECT_TRUE(Holds(trick[p].Seat, trick[p]));
        for (i32 p = 1; p <= 4; ++p) EXPECT_EQ(CurrentTrick[p].Rank, 0);
        EXPECT_EQ(PlayCounts.TricksNS, before.TricksNS);
        EXPECT_EQ(LeadCard.Seat, leader);
        ok = true;
        return true;
    });
    ASSERT_TRUE(ok);
    PlayedDealFacts facts;
    EXPECT_EQ(CheckPlayedDeal(facts), "");
    EXPECT_EQ(r.Record.Play.size(), 52u);
}

TEST(Undo, TakingBackTrickOneReplaysItFromTheOpeningLeader)
{
    bool ok = false;
    ActionRun r = RunWithAction(6, [&] {
        if (CurrentTrick[1].Rank == 0 || PlayCounts.PlayedN > 0 || PlayCounts.PlayedS > 0) return false;
        const i32 leader = CurrentTrick[1].Seat;
        UndoLastTrickCommand();
        EXPECT_EQ(CardsHeld(), 52);
        EXPECT_EQ(LeadCard.Seat, leader);
        ok = true;
        return true;
    });
    ASSERT_TRUE(ok);
    PlayedDealFacts facts;
    EXPECT_EQ(CheckPlayedDeal(facts), "");
    EXPECT_EQ(r.Record.Play.size(), 52u);
    std::vector<TCardRec> plain = PlayOfBoard(6, r.Board);
    ASSERT_EQ(plain.size(), r.Record.Play.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i].Rank, r.Record.Play[i].Rank) << i;
}

TEST(Undo, NothingToTakeBackBeforeThePlay)
{
    EXPECT_FALSE(UndoLastTrick());
    EXPECT_FALSE(RestartPlay);
}

TEST(Claim, EntriesFromZeroToThirteenAreNumbers)
{
    struct Case {
        const char* Entry;
        i32 Value;
    } cases[] = {{"0", 0}, {"7", 7}, {"9", 9}, {"10", 10}, {"13", 13}, {"14", -1}, {"20", -1},
                 {"", -1}, {"1a", -1}, {"-1", -1}, {"123", -1}, {" 7", -1}};
    for (const Case& c : cases) EXPECT_EQ(ClaimValue(c.Entry), c.Value) << c.Entry;
}

TEST(Claim, RefusedBeforeAnyContract)
{
    auto& hp = UseHeadlessPlatform(1);
    Auction.Contract = TCallRec{'0', 'b', ' '};
    hp.QueueInput("Claim", "7");
    HandleClaim();
    EXPECT_EQ(hp.CountShown("input", "Claim"), 0);
    EXPECT_EQ(hp.CountShown("message"), 1);
    EXPECT_FALSE(QuitDealF);
    EXPECT_FALSE(ClaimedF);
}

TEST(Claim, ATotalTheTricksDoNotAllowIsRefusedAndTheDealEndsWithAValidOne)
{
    i32 lowest = -1, highest = -1, claimed = -1;
    bool ok = false;
    ActionRun r = RunWithAction(8, [&] {
        if (PlayCounts.PlayedN < 5 || CurrentTrick[1].Rank != 0) return false;
        auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
        ClaimRange(lowest, highest);
        EXPECT_EQ(highest - lowest, 13 - PlayCounts.PlayedN);
        // Out of range first (more than can still be taken), then a bad
        // entry, then the lowest total allowed.
        hp.QueueInput("Claim", std::to_string(highest + 1 > 13 ? 14 : highest + 1));
        hp.QueueInput("Claim", "abc");
        hp.QueueInput("Claim", std::to_string(lowest));
        claimed = lowest;
        const int messages = hp.CountShown("message");
        HandleClaim();
        EXPECT_EQ(hp.CountShown("input", "Claim"), 3);
        EXPECT_EQ(hp.CountShown("message") - messages, 2);
        EXPECT_TRUE(QuitDealF);
        EXPECT_TRUE(QuitAuctionF);
        EXPECT_EQ(PlayCounts.TricksNS, claimed);
        EXPECT_TRUE(ScoreSide == 1 || ScoreSide == 2);
        EXPECT_GT(LastDealScorePoints, 0);
        ok = true;
        return true;
    });
    ASSERT_TRUE(ok);
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 13);
}

TEST(Claim, ClosingTheWindowWithoutANumberLeavesTheDealGoingOn)
{
    bool ok = false;
    ActionRun r = RunWithAction(9, [&] {
        if (PlayCounts.PlayedN < 3) return false;
        HandleClaim();  // no answer queued: the window is closed
        EXPECT_FALSE(ClaimedF);
        EXPECT_FALSE(QuitDealF);
        ok = true;
        return true;
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.Record.Play.size(), 52u);
}

TEST(Claim, DuringTheAuctionTheContractSoFarIsScored)
{
    auto& hp = UseHeadlessPlatform(1);
    ResetRubberScore();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    const TCallRec blank{' ', ' ', ' '};
    Auction.FirstBidNS = {'3', 't', 'S'};
    Auction.FirstBidEW = blank;
    DealState.SecondBidNS = DealState.SecondBidEW = blank;
    DoubledContract = blank;
    Auction.Contract = {'3', 't', 'S'};
    Auction.DblFactor = 1;
    TurnMode = -1;
    hp.QueueInput("Claim", "9");
    HandleClaim();
    EXPECT_EQ(Auction.DeclarerSeat, 3);
    EXPECT_EQ(LastDealScoreSide, 1);
    EXPECT_EQ(LastDealScorePoints, 100);  // 3NT made exactly
    EXPECT_TRUE(QuitDealF);
}
