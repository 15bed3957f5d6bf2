#include "play/notrump/defender_dummy_holding_tests.h"

namespace kestrix {

// Stand-in until the defenders' suit tests against dummy's holding are built: finds none.
bool FindDummyShortOwnHonourSuit() { return false; }

} // namespace kestrix
