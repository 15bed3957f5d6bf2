#include "play/second_hand/pending_following_rules.h"

namespace kestrix {

// The dummy's card to the opening lead is built with the rest of this folder's rules.
void DummyTrickOneRules(bool&) {}
// The holding test against the dummy's guarded king is built with the rest of this folder's rules.
bool DummyGuardedKingOrRuff() { return false; }

} // namespace kestrix
