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

} // namespace kestrix
