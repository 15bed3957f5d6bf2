#include "play/notrump/safety_choosers.h"

namespace kestrix {

// Stand-in until the safety unit's second group of choosers is built: leaves the card as chosen.
void PlayQueenTowardAce() {}

} // namespace kestrix
