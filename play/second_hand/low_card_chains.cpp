#include "play/second_hand/second_hand.h"

namespace kestrix {

// The trump-or-discard rules come later; until then they decide nothing.
void TrumpOrDiscardRules(bool&) {}

} // namespace kestrix
