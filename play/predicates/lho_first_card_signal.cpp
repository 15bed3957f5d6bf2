#include "play/predicates/lho_first_card_signal.h"

namespace kestrix {

// The declarer does not read the left-hand opponent's first card of the
// suit as a signal, whatever it was and whatever their signalling method:
// a finesse taken on it would rest on a guess.
bool LhoFirstCardSignal() { return false; }

} // namespace kestrix
