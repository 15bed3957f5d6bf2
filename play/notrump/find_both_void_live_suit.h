// A suit neither hand of the side holds that the opponents can still run
// against the contract.
#pragma once

namespace kestrix {

// The first suit in which CurSeat and partner are both void, fewer than
// thirteen of its cards have gone, the opponents have not both shown out
// of it, and its cards still out plus the opponents' tricks reach seven
// less the contract level. Sets no suit; CurSuit is not moved.
bool FindBothVoidLiveSuit();

} // namespace kestrix
