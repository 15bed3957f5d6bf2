// How much the program's own windows grow on larger screens. Each window
// scales itself once, when it is made, by one of these rules.
#pragma once

namespace kestrix {

// By the screen height over 600 with the medium or large layout or on a
// screen of 768 to 1199 lines, over 480 on a taller one; 1 below 768 lines.
double ScaleByHeight();
// By the screen height over 600 with the medium or large layout or on a
// screen of 768 lines or more; 1 otherwise.
double ScaleByHeight600();
// By the screen width over 800 on a screen 1024 to 1599 pixels wide, over
// 640 on a wider one; 1 below.
double ScaleByWidth();

} // namespace kestrix
