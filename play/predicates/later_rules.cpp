#include "play/predicates/predicates.h"

namespace kestrix {

// The discard choice comes later; until then it chooses nothing.
bool ChooseDiscard() { return false; }

} // namespace kestrix
