// The auction loop: one deal's auction round the table from the dealer, the
// end-of-auction test after every call, the closing of the auction and the
// hand-over to the play; the all-pass window and the new-deal set-up.
#pragma once

#include <array>
#include <vector>

#include "core/auction_record.h"
#include "core/state.h"

namespace kestrix {

extern bool AllPassedF;       // all four passed and the all-pass window was shown
extern bool AllPassContF;     // Continue in the all-pass window under Chicago scoring
extern bool HumanWaitActive;  // a wait for the user is running
extern bool SouthBidDone;     // South's bidding wait has ended; cleared at West's turn
extern bool GameStarted;      // the first South turn of the run has paused once
extern bool NewDealF;
extern i32 BoardDealer;       // the dealer of the board just bid

// Computer (and hint) turns on which the loop had to make the seat pass:
// no call recorded, more than one call, or an illegal call.
extern long CallGuardCount;
// The same count by the calling partnership's round counter as its
// dispatcher read it for the turn: rounds 0 to 8 one by one, then 9 and
// later (with any negative counter, which the dispatcher sends to the last
// decider).
inline constexpr int kGuardRoundBuckets = 10;
extern std::array<long, kGuardRoundBuckets> CallGuardByRound;

// When set, North's, East's and West's turns call this in place of their
// partnership's dispatcher (scripted auctions in tests and tools). It acts
// for the seat to act, which the turn has set.
using ComputerCallFn = void (*)();
extern ComputerCallFn ComputerCallOverride;

void RunAuction();
// South is the seat to call now, the auction is running and South has not
// called in this turn yet.
bool SouthCallDue();
// South's call chosen by the North-South dispatch, as for a computer seat,
// and booked as the user's call of the turn (HumanCallDoneF). Serves the
// Hint command and the headless driver alike; false, with nothing done,
// when no call of South's is due.
bool MakeSouthHintCall();
void NorthBidTurn();
void EastBidTurn();
void WestBidTurn();
void SouthBidTurn();
// The end test after a call and, with `waits`, the waits for the user.
void AfterEachCall(i32 dealer, i32 circuit, bool waits = true);
bool CheckAuctionEnd(i32 circuit);
void CloseAuction(i32 dealer);
void SetFinalContract();
void RedrawContinuePrompt();
void StartCardReplay();

// The all-pass window's buttons and the common new-deal set-up.
void ShowAllPassWindow();
void AllPassRebidButClick();
void AllPassQuitButClick();
void AllPassContButClick();
void SetUpNewDeal();

} // namespace kestrix
