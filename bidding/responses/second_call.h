// The partnership's second call (round 1) in an auction not opened in notrump.
#pragma once

namespace kestrix {

void SecondCallDecider();

} // namespace kestrix
