#include "play/suit_leads/entries.h"

namespace kestrix {

// A side suit of CurSeat's A-K, the queen out, partner short with trumps: ChosenSuit. Comes later; finds none.
bool FindAKSuitPartnerShortWithTrumps() { return false; }

} // namespace kestrix
