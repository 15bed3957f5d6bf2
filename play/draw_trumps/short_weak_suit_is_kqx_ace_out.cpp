#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The side's K-Q-x suit is the short weak suit with its ace out. To be built.
bool ShortWeakSuitIsKQxAceOut() { return false; }

} // namespace kestrix
