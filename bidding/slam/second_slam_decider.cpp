// Placeholder: the second slam decider and its minor-suit key-card twin
// decide nothing until their rules are written.
#include "bidding/slam/slam_stages.h"

namespace kestrix {

void SlamStep2Decider(bool&, bool& passWanted, WideChar&) { passWanted = false; }
void MinorKeyCardDecider(bool&, bool& passWanted, WideChar&) { passWanted = false; }

} // namespace kestrix
