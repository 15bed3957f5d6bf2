#include "bidding/slam/entries.h"

namespace kestrix {

// Comes with the slam bidding: until then it decides nothing.
void KeyCardFollowUp(bool&, bool& passWanted, WideChar&) { passWanted = false; }

} // namespace kestrix
