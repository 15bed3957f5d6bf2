#pragma once

namespace kestrix {

// The seat to play's sure tricks from the top of each suit (and, in a suit
// contract, its long trumps once the top trumps are its own), added to the
// tricks its side has won, come to exactly the contract. Reads only.
bool TopTricksJustMakeContract();

} // namespace kestrix
