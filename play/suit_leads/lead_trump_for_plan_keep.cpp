#include "play/suit_leads/entries.h"

namespace kestrix {

// A trump lead that keeps the plan (CurSuit left on trumps); true when it chose. Comes later; says no.
bool LeadTrumpForPlanKeep() { return false; }

} // namespace kestrix
