// Whether a side suit the opponents are out of runs for the contract.
#pragma once

namespace kestrix {

// A side suit whose outstanding cards are all the side's, one hand holding
// five or more and the other none, becomes ChosenSuit; true when its length
// and the masters of the other side suits make the contract. CurSuit is
// restored.
bool RunningSuitMakesContract();

} // namespace kestrix
