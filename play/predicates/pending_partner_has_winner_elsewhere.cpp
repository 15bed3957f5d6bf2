#include "play/predicates/safety_choosers.h"

namespace kestrix {

// Stand-in until the safety-play unit's suit choosers are built: finds no winner.
bool PartnerHasWinnerElsewhere() { return false; }

} // namespace kestrix
