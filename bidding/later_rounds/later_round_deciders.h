// The partnership's fourth call (round 3) in a suit auction and its seventh
// call (round 6).
#pragma once

namespace kestrix {

void FourthCallDecider();
void Round6Decider();

} // namespace kestrix
