// The next suit above the strain of the current contract, as the answers
// that count steps from the contract name it.
#pragma once

#include "core/state.h"

namespace kestrix {

// Clubs give diamonds, diamonds hearts, hearts spades and spades clubs;
// 'b' over notrump or no contract.
WideChar NextSuitAboveContract();

} // namespace kestrix
