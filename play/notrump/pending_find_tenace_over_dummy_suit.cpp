#include "play/notrump/nt_defence_finders.h"

namespace kestrix {

// Stand-in until the defenders' suit tests against dummy's holding are built: finds none.
bool FindTenaceOverDummySuit() { return false; }

} // namespace kestrix
