#include "play/suit_leads/entries.h"

namespace kestrix {

// A side suit of the leader's jack under partner's king, the queen out, to finesse: ChosenSuit and FinesseSuit. Comes later; finds none.
bool FindJackFinesseUnderPartnerKing() { return false; }

} // namespace kestrix
