#include "play/notrump/honour_combination_finders.h"
#include "play/notrump/long_suit_finders.h"

namespace kestrix {

// Stand-in until FindVoidAndPartnerAKDoubleton is built: decides nothing.
bool FindVoidAndPartnerAKDoubleton() { return false; }
// Stand-in until FindPartnerAQJSuit is built: decides nothing.
bool FindPartnerAQJSuit(bool) { return false; }
// Stand-in until LeadLongestSideLongSuit is built: decides nothing.
void LeadLongestSideLongSuit(bool&) {}
// Stand-in until DevSuitOneStopperOut is built: decides nothing.
bool DevSuitOneStopperOut() { return false; }
// Stand-in until FindSuitBesideKingSuit is built: decides nothing.
bool FindSuitBesideKingSuit() { return false; }

} // namespace kestrix
