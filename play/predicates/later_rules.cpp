#include "play/predicates/predicates.h"

namespace kestrix {

// The discard choice comes later; until then it chooses nothing.
bool ChooseDiscard() { return false; }

// The last rule set of the opening lead comes later; until then it decides nothing.
void OpeningLeadLastRules(bool&) {}

} // namespace kestrix
