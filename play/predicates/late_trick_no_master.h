#pragma once

namespace kestrix {

// The seat to play has played nine cards or more and its side lacks the
// master of CurSuit.
bool LateTrickNoMaster();

} // namespace kestrix
