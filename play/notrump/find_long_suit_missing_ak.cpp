#include "play/notrump/entries.h"

namespace kestrix {

// A side suit of seven together, both hands three to the jack, the ace and king out: ChosenSuit. Comes later; finds none.
bool FindLongSuitMissingAK() { return false; }

} // namespace kestrix
