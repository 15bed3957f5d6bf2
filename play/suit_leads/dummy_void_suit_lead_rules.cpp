#include "play/suit_leads/entries.h"

namespace kestrix {

// No rules of its own yet: decides nothing.
void DummyVoidSuitLeadRules(bool&) {}

} // namespace kestrix
