#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads from the suit that won the previous trick. Comes later; decides nothing.
void PrevSuitLeadRules(bool&) {}

} // namespace kestrix
