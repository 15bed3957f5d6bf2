#include "play/notrump/nt_declarer_suit_finders.h"

namespace kestrix {

// Stand-in until the declaring side's notrump suit finders are completed: finds no suit.
bool FindSolidLongSuitNT() { return false; }

} // namespace kestrix
