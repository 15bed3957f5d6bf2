// The game loop and the start of each deal: the run's resets, then deal
// after deal StartGame (shuffle, deal, sort, per-deal resets, the point
// table, the table drawn) and RunAuction (the auction and, inside it, the
// play). Also the main window's two waits as the engine sees them.
#pragma once

#include "core/auction_record.h"
#include "core/state.h"

namespace kestrix {

extern bool AllPassRebidF;              // Rebid was chosen in the all-pass window

// The stored options: the desktop installs the reader of its preferences
// file, which the run calls at its start (runStart true: the sound option,
// the options and the menu's check marks) and again for a rebid or replay
// (the options only). Headless runs install none and keep Prefs as set.
using StoredOptionsReader = void (*)(bool runStart);
void SetStoredOptionsReader(StoredOptionsReader reader);

// The start of the run and the loop of deals; returns when the program is
// to end (the exit window's Exit, or the window closing).
void RunGameLoop();
// Prepares one deal.
void StartGame();
// The per-run resets of the game loop's first steps.
void ResetRunState();
// South's high-card points in a box on the table (the back buffer), at
// the layout's place; and that box wiped with the wallpaper.
void DrawSouthPoints();
void EraseSouthPoints();

// The main window's wait for everything but South's call (the user's card,
// the pauses, a click outside the bidding box), flow/play_wait.cpp:
// returns after one input that ends it, or when a quit flag is raised.
void MyEventLoop();
// The bidding wait (flow/bidding_wait.cpp): returns when the user's call
// is made (HumanCallDoneF) or a quit flag is raised.
void MyEventLoop2();
// The Replay Cards command: the current deal's play again from the lead.
void ReplayCards4Click();

} // namespace kestrix
