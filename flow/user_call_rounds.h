// The rule groups on the user's call as the side's third, fourth and fifth
// bid and in the late auction, run by ProcessHumanCall on the side's round
// counter. A group that returns true has ended the reading of the call (the
// closing check of the Malowan force does not run).
#pragma once

namespace kestrix {

bool InterpretSideThirdBid();
bool InterpretSideFourthBid();
void InterpretSideFifthBid();
bool InterpretLateUserCall();

} // namespace kestrix
