// The late rounds of a partnership's auction: its fifth call and every call
// from the sixth on.
#pragma once

namespace kestrix {

void Round4Decider();
// The sixth call (round 5); the flag is the decider's own, set before use.
void LateAuctionCall(bool& flag);
void Round7Decider();
void Round8Decider();
void Round9Decider();
void Round10PlusDecider();

} // namespace kestrix
