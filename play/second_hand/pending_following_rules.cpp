#include "play/second_hand/pending_following_rules.h"

namespace kestrix {

// The defender's second-hand chain is built with the rest of this folder's rules.
void DefSecondCdRules(bool&) {}
// The dummy's closing second-hand chain is built with the rest of this folder's rules.
void CompleteSecondCdRules(bool&) {}
// The dummy's card to the opening lead is built with the rest of this folder's rules.
void DummyTrickOneRules(bool&) {}
// The holding test against the dummy's guarded king is built with the rest of this folder's rules.
bool DummyGuardedKingOrRuff() { return false; }

} // namespace kestrix
