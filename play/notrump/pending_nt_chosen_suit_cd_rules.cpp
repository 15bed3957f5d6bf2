#include "play/notrump/entries.h"

namespace kestrix {

// Stand-in until the card choice in a chosen suit is built: decides nothing.
void NTChosenSuitCdRules(bool&) {}

} // namespace kestrix
