// Placeholder: this rule group decides nothing until its rules are written.
#include "bidding/slam/keycard_decider_frame.h"

namespace kestrix::keycard {

bool KeycardByPartnerKeyCardsRules(KeycardFrame&) { return false; }

} // namespace kestrix::keycard
