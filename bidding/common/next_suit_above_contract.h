// The answer strains that count steps from the strain of the current
// contract, as the answers over an ask or over the opponents' bid name them.
#pragma once

#include "core/state.h"

namespace kestrix {

// Clubs give diamonds, diamonds hearts, hearts spades and spades clubs;
// 'b' over notrump or no contract.
WideChar NextSuitAboveContract();
// Two suits up: clubs give hearts, diamonds spades, hearts clubs, spades
// diamonds; 'b' over notrump or no contract.
WideChar TwoStepsAboveContract();
// The n-th strain up (n = 1 or 2), notrump counted: diamonds give hearts or
// spades, hearts spades or notrump, spades notrump or clubs, notrump clubs
// or diamonds; 'b' over clubs, no contract or another n.
WideChar StepAboveContract(i32 n);

} // namespace kestrix
