// The main window's wait loop for everything but South's call: the user's
// card from the top or the bottom hand, the pauses of the play, and a click
// outside the bidding box during the auction. Its card picker turns a
// button release into the card routines of the hand clicked.
#pragma once

#include "platform/platform.h"

namespace kestrix {

extern bool HintFastPlayF;  // the hint completed a trick with South's card under fast play
extern bool HotKeyFlag;     // set on entry and by the key shortcuts; cleared by every input taken
// True when the last call of MyEventLoop took at least one input event.
extern bool WaitTookInput;

// MyEventLoop is declared in shell/game_loop.h.

// A release of the left button at (ev.X, ev.Y), handed to the hand it hits.
// `done` is set when the click ends the wait.
void PickCardAtCursor(const InputEvent& ev, bool& done);
// The click given to the routine of the hand to play (turn mode 1 or 2).
void DispatchCardClick(const InputEvent& ev);
bool TrickHasFourCards();
// The prompt of a play wait: none while South, the dummy, is still bidding;
// the continue prompt on the bottom line during the auction, on the middle
// line (in place of the prompt to select a card) over a finished trick or
// a pause. `defender`: the seat to act defends.
void ShowPlayWaitPrompt(bool defender);
void ContinueFromPlayWait();

// The Last Trick command: a beep before the seat has played, else the
// display of the last finished trick.
void LastTrick3Click();

// The double-revoke window: four ways out of the deal.
void ShowDoubleRevokeWindow();

} // namespace kestrix
