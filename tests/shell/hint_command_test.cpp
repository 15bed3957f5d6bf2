// The Hint command on the headless platform: South's call in the bidding
// wait, the user's card in the play (bottom and top hand, the penalty card
// first when it is owed), a refusal when nothing of the user's is due, and
// whole deals answered by the command alone matching the driver's deals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/play_state.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "play/predicates/played_cards.h"
#include "platform/headless/headless_platform.h"
#include "flow/game_loop.h"
#include "shell/main_commands.h"
#include "flow/play_wait.h"
#include "core/prefs.h"
#include "tests/support/play_checks.h"
#include "core/auction_record.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The first deal of a run: South deals and is to call.
HeadlessPlatform& FirstDeal()
{
    HeadlessPlatform& hp = UseHeadlessPlatform(7, 1024, 768);
    Prefs = TPrefsRec{};
    ExitProgramF = false;
    ResetRunState();
    StartGame();
    return hp;
}

int SouthCalls()
{
    int n = 0;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S') ++n;
    return n;
}

bool Holds(i32 seat, const TCardRec& c)
{
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[seat][c.Suit][k].Rank == c.Rank) return true;
    return false;
}

i32 CardsHeld(i32 seat)
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k)
            if (Hands[seat][s][k].Rank != 0) ++n;
    return n;
}

// What one Hint in a card wait did wrong, or "".
std::string HintCardFault(i32 seat, i32 pos, i32 heldBefore, bool couldFollow, i32 led)
{
    const TCardRec& c = CurrentTrick[pos];
    if (c.Rank == 0) return "no card in the trick";
    if (c.Seat != seat) return "the card is not the seat's";
    if (CardsHeld(seat) != heldBefore - 1) return "the hand did not lose exactly one card";
    if (Holds(seat, c)) return "the card is still in the hand";
    if (pos > 1 && couldFollow && c.Suit != led) return "a revoke";
    if (TurnMode != 0) return "the turn did not end";
    if (!HintF) return "the hint flag is not raised";
    if (Plat().MenuEnabled("Hint6")) return "the Hint item stays enabled";
    return "";
}

struct HintedRun {
    std::vector<DealRecord> Deals;
    int CallHints = 0, CardHints = 0, TopHandHints = 0;
    std::vector<std::string> Faults;
    long CallGuards = 0;
};

// Boards 1..n of a seed, every user's turn answered by the Hint command
// (`hint` true) or by the driver's own hook.
HintedRun RunBoards(std::uint64_t seed, int boards, bool fastPlay, bool hint)
{
    PrepareHeadlessRun(seed);
    Prefs.FastPlayF = fastPlay ? 1 : 0;
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    HintedRun run;
    if (hint) {
        hp.SetWaitHook([&](WaitKind kind) {
            if (QuitAuctionF || QuitDealF) return;
            if (kind == WaitKind::Call && !HumanCallDoneF) {
                const int before = SouthCalls();
                const int beeps = hp.beeps;
                Hint6Click();
                ++run.CallHints;
                // None at all is the dispatch's gap, which the auction's guard
                // turns into a pass (counted in the call guards).
                if (SouthCalls() > before + 1) run.Faults.push_back("a call hint made more than one call");
                if (hp.beeps != beeps) run.Faults.push_back("a call hint was refused");
                if (Plat().MenuEnabled("Hint6")) run.Faults.push_back("the Hint item stays enabled");
            } else if (kind == WaitKind::Card) {
                const i32 seat = BidSeat, pos = TrickPos, mode = TurnMode;
                const i32 led = CurrentTrick[1].Suit;
                const bool couldFollow = pos > 1 && Hands[seat][led][1].Rank != 0;
                const i32 held = CardsHeld(seat);
                Hint6Click();
                ++run.CardHints;
                if (mode == 1) ++run.TopHandHints;
                const std::string f = HintCardFault(seat, pos, held, couldFollow, led);
                if (!f.empty()) run.Faults.push_back(f);
                const bool southFourth = CurrentTrick[4].Rank != 0 && CurrentTrick[4].Seat == 3;
                if (Prefs.FastPlayF && southFourth && !HintFastPlayF)
                    run.Faults.push_back("fast play: South's hinted fourth card did not mark the trick");
                HintFastPlayF = false;
            }
        });
    }
    const long guards = CallGuardCount;
    for (int b = 1; b <= boards; ++b) run.Deals.push_back(RunOneDeal(b));
    run.CallGuards = CallGuardCount - guards;
    return run;
}

} // namespace

TEST(HintCommand, InTheBiddingWaitMakesSouthsCallOnceAndTheWaitEnds)
{
    HeadlessPlatform& hp = FirstDeal();
    ASSERT_EQ(Auction.Dealer, 3);
    hp.SetWaitHook([](WaitKind kind) {
        if (kind != WaitKind::Call) return;
        Hint6Click();
        Hint6Click();  // the call is made: a second hint has nothing to do
    });
    MyEventLoop2();
    EXPECT_EQ(SouthCalls(), 1);
    EXPECT_EQ(RecordedCallCount(), 1);
    EXPECT_TRUE(HumanCallDoneF);
    EXPECT_TRUE(HintF);
    EXPECT_FALSE(hp.MenuEnabled("Hint6"));
    EXPECT_EQ(hp.beeps, 1);
}

// North, East and West pass; South's turn is answered by the Hint command,
// for every dealer (South's call comes in the wait after East's call, or in
// South's own turn of the loop when South deals), with and without fast play.
TEST(HintCommand, ScriptedAuctionWithSouthsTurnsAnsweredByTheHint)
{
    for (i32 dealer = 1; dealer <= 4; ++dealer)
        for (bool fast : {true, false}) {
            SCOPED_TRACE("dealer " + std::to_string(dealer) + (fast ? ", fast play" : ""));
            HeadlessPlatform& hp = FirstDeal();
            Prefs.FastPlayF = fast ? 1 : 0;
            Auction.Dealer = dealer;
            int hints = 0;
            hp.SetWaitHook([&](WaitKind kind) {
                if (kind == WaitKind::Call && !HumanCallDoneF) ++hints, Hint6Click();
                if (kind == WaitKind::Card) Hint6Click();
            });
            ComputerCallOverride = [] {
                PassBid();
                CountPass();
            };
            const long guards = CallGuardCount;
            RunAuction();
            ComputerCallOverride = nullptr;
            EXPECT_EQ(hints, 1);
            EXPECT_EQ(CallGuardCount, guards);
            EXPECT_EQ(hp.ultimatums, 0);
            EXPECT_EQ(hp.beeps, 0);
            // South's one call among passes: four passes, or the bid and
            // three passes after it.
            const std::size_t south = static_cast<std::size_t>((3 - dealer + 4) % 4);
            ASSERT_GT(AuctionCalls.size(), south);
            const bool bid = AuctionCalls[south].Level != 'P';
            ASSERT_EQ(AuctionCalls.size(), bid ? south + 4 : 4u);
            for (std::size_t k = 0; k < AuctionCalls.size(); ++k) {
                EXPECT_EQ(AuctionCalls[k].By, "NESW"[(dealer - 1 + k) % 4]) << "call " << k;
                if (k != south) {
                    EXPECT_EQ(AuctionCalls[k].Level, 'P') << "call " << k;
                }
            }
            EXPECT_FALSE(HintF);
        }
}

TEST(HintCommand, RefusedWithABeepWhenNoCallOrCardOfTheUserIsDue)
{
    HeadlessPlatform& hp = FirstDeal();
    // North to call: South and West have passed.
    AuctionCalls = {{'S', 'P', ' '}, {'W', 'P', ' '}};
    SettledCalls = AuctionCalls.size();
    Hint6Click();
    EXPECT_EQ(AuctionCalls.size(), 2u);
    EXPECT_FALSE(HintF);
    EXPECT_FALSE(HumanCallDoneF);
    // In the play between the user's turns.
    StartAuctionRecord(false);
    TurnMode = 0;
    Hint6Click();
    EXPECT_FALSE(HintF);
    EXPECT_EQ(CurrentTrick[1].Rank, 0);
    EXPECT_EQ(hp.beeps, 2);
}

// Every user's turn of whole deals answered by the Hint command: one South
// call per turn, one legal card per card turn, and the same deals as the
// headless driver gives (it runs the same routines without the command).
TEST(HintCommand, WholeDealsByHintsMatchTheDriver)
{
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast play" : "no fast play");
        const HintedRun driver = RunBoards(11, 6, fast, false);
        const HintedRun hinted = RunBoards(11, 6, fast, true);
        for (const std::string& f : hinted.Faults) ADD_FAILURE() << f;
        EXPECT_GT(hinted.CallHints, 6);
        EXPECT_GT(hinted.CardHints, 20);
        EXPECT_GT(hinted.TopHandHints, 0) << "no deal had the user play from the top hand";
        EXPECT_EQ(hinted.CallGuards, driver.CallGuards);
        ASSERT_EQ(hinted.Deals.size(), driver.Deals.size());
        int played = 0;
        for (std::size_t d = 0; d < driver.Deals.size(); ++d) {
            SCOPED_TRACE("board " + std::to_string(d + 1));
            const DealRecord& a = driver.Deals[d];
            const DealRecord& b = hinted.Deals[d];
            EXPECT_TRUE(b.Completed);
            EXPECT_EQ(b.Calls, a.Calls);
            ASSERT_EQ(b.Play.size(), a.Play.size());
            for (std::size_t k = 0; k < a.Play.size(); ++k) {
                EXPECT_EQ(b.Play[k].Rank, a.Play[k].Rank) << "card " << k;
                EXPECT_EQ(b.Play[k].Suit, a.Play[k].Suit) << "card " << k;
                EXPECT_EQ(b.Play[k].Seat, a.Play[k].Seat) << "card " << k;
            }
            if (b.Play.size() == 52) ++played;
        }
        EXPECT_GT(played, 2);
    }
}

namespace {

// Runs boards of a seed with the driver's hook until `act` takes a card
// wait of the user (it answers true when it acted); the deal then goes on
// to its end, which is checked when `playsOn` (else `act` left the deal).
void ActOnceInACardWait(std::uint64_t seed, bool playsOn, const std::function<bool()>& act)
{
    PrepareHeadlessRun(seed);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    bool acted = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Card && !acted && act()) {
            acted = true;
            return;
        }
        AutoWaitHook(kind);
    });
    for (int board = 1; board <= 40 && !acted; ++board) {
        DealRecord rec = RunOneDeal(board);
        if (acted && playsOn) {
            EXPECT_EQ(rec.Play.size(), 52u);
            PlayedDealFacts facts;
            EXPECT_EQ(CheckPlayedDeal(facts), "");
        }
    }
    EXPECT_TRUE(acted);
}

// South, not the dummy, to play from the bottom hand.
bool SouthBottomTurn() { return TurnMode == 2 && BidSeat == 3 && DummyLetter != 'S'; }

} // namespace

TEST(HintCommand, PlaysTheOwedPenaltyCardOnTheLead)
{
    TCardRec owed;
    ActOnceInACardWait(5, true, [&] {
        if (!SouthBottomTurn() || TrickPos != 1 || CardsHeld(3) > 12 || CardsHeld(3) < 3) return false;
        // South's highest card of its first suit goes to the penalty pile.
        i32 s = 1;
        while (Hands[3][s][1].Rank == 0) ++s;
        CurSeat = 3, CurSuit = s, CurCardIdx = 1;
        owed = Hands[3][s][1];
        MoveCardToPenaltyPile();
        EXPECT_EQ(PenaltyCard.Rank, owed.Rank);
        Hint6Click();
        EXPECT_EQ(CurrentTrick[1].Rank, owed.Rank);
        EXPECT_EQ(CurrentTrick[1].Suit, owed.Suit);
        EXPECT_EQ(CurrentTrick[1].Seat, 3);
        EXPECT_EQ(PenaltyCard.Rank, 0);
        EXPECT_TRUE(HintF);
        return true;
    });
}

TEST(HintCommand, AnOwedCardOfAnotherSuitWaitsWhileTheSeatFollowsSuit)
{
    ActOnceInACardWait(5, false, [&] {
        if (!SouthBottomTurn() || TrickPos < 2) return false;
        const i32 led = CurrentTrick[1].Suit;
        if (Hands[3][led][1].Rank == 0) return false;
        i32 other = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != led && Hands[3][s][1].Rank != 0) other = s;
        if (other == 0) return false;
        CurSeat = 3, CurSuit = other, CurCardIdx = 1;
        const TCardRec owed = Hands[3][other][1];
        MoveCardToPenaltyPile();
        const i32 pos = TrickPos;
        Hint6Click();
        EXPECT_EQ(CurrentTrick[pos].Seat, 3);
        EXPECT_EQ(CurrentTrick[pos].Suit, led);
        EXPECT_EQ(PenaltyCard.Rank, owed.Rank);  // still owed
        EXPECT_EQ(PenaltyCard.Suit, owed.Suit);
        QuitDealF = QuitAuctionF = true;  // the deal is left here
        return true;
    });
}
