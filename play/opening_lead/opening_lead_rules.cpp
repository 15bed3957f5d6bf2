#include "play/opening_lead/opening_lead.h"

namespace kestrix {

// The opening lead against a suit slam comes later; until then it decides
// nothing.
void OpeningLdSlamSuit(bool&) {}

} // namespace kestrix
