// The partnership's third call (round 2) in a suit auction.
#pragma once

namespace kestrix {

void ThirdCallDecider();

} // namespace kestrix
