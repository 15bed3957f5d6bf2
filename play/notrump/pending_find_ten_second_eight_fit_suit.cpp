#include "play/notrump/first_cascade_finders.h"

namespace kestrix {

// Stand-in until the first cascade's suit finders are built: finds none.
bool FindTenSecondEightFitSuit() { return false; }

} // namespace kestrix
