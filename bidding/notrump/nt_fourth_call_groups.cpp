#include "bidding/notrump/nt_fourth_call.h"

namespace kestrix {

// The redouble, Lebensohl and interference chain comes later.
void NTFourthGroupA(TNTFourth&) {}
// The game and slam rules come later.
void NTFourthGroupB(TNTFourth&) {}
// The transfer, competitive and natural rules come later.
void NTFourthGroupD(TNTFourth&) {}

} // namespace kestrix
