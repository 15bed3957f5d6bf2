#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads around the side's long fit suit. Comes later; decides nothing.
void LongFitSuitRules(bool&) {}

} // namespace kestrix
