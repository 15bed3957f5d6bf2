// Steps of the key-card answers: the step above the side's last call with
// the agreed suit skipped, and the side's last call read as a key-card
// answer.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first strain above the side's last call that is not the agreed
// suit: clubs give diamonds (hearts with diamonds agreed), diamonds hearts
// (spades with hearts agreed), hearts spades (notrump with spades agreed),
// spades notrump (clubs with spades agreed), notrump clubs; 'b' otherwise.
WideChar NextStepSkippingTrump();
// `strain` ranks above that step.
bool IsAboveNextStep(WideChar strain);
// The side's last call read as an answer to a key-card ask: clubs 0,
// diamonds 1, hearts or spades 2, notrump 5, six clubs 5; -1 for any other
// call. Records the step in KeycardStep (0, 1, 2, or 5 after six clubs;
// 0 for a call that is no answer).
i32 ReadKeycardAnswer();

} // namespace kestrix
