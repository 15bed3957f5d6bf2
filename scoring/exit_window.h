// The exit window ("Exiting Kestrix"): the rubbers won, and the buttons
// Exit (ends the program), ReSet (zeroes the cumulative counts) and Cancel
// (the game goes on).
#pragma once

namespace kestrix {

// Shows the window; true when the user chose Exit (ExitProgramF is then
// set and the quit flags end the running deal).
bool ShowExitWindow();

} // namespace kestrix
