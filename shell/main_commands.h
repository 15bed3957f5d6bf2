// Main-window commands the engine calls directly.
#pragma once

namespace kestrix {

// File, Exit (also Escape and closing the window): the leaving window with
// the rubbers won; its Exit ends the program, Cancel goes on.
void Exit1Click();

// Help, Hint: the computer's rules make the user's call (South in the
// auction) or play the user's card (the seat to play, the penalty card
// first when it is owed and may be played), then the item is disabled. A
// beep, and nothing else, when no call or card of the user's is due.
void Hint6Click();

// Options, Show HCPs, after its check mark flipped to `checked`: the option
// is set and, while the user bids, South's points are drawn or wiped at
// once (the pending call is blanked); otherwise the next deal shows them.
void ShowPtsClick(bool checked);

// Edit, Undo Last Trick/Card: the trick in progress (or, with the trick
// area empty, the last finished trick) is taken back and the trick loop
// starts it again; a beep when there is nothing to take back.
void UndoLast1Click();

// Special Features, Claim...: the user states North-South's tricks and the
// deal is scored.
void Claim4Click();

// The keys of the commands while a wait for the user runs, whether their
// menu item is offered or greyed out at the moment:
// Ctrl+K claims once the contract has a bidder, else a beep.
void ClaimKey();
// Ctrl+Z makes the user's call or plays the user's card with fast play, or
// while South is to call, or in the play for a seat of the declaring side;
// after the seat's twelfth card it only ends the wait.
void HintKey();

} // namespace kestrix
