#include "play/defence_leads/entries.h"

namespace kestrix {

// Stand-in until the finder of a suit whose second card beats the dummy's top is built: it finds nothing.
bool FindSuitAboveDummyTop() { return false; }

} // namespace kestrix
