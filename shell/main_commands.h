// Main-window commands the engine calls directly.
#pragma once

namespace kestrix {

// File, Exit (also Escape and closing the window): the leaving window with
// the rubbers won; its Exit ends the program, Cancel goes on.
void Exit1Click();

} // namespace kestrix
