// Placeholder: the key-card follow-ups at stages '3' and '4', and their
// twins after an inverted minor raise, decide nothing until written.
#include "bidding/slam/slam_stages.h"

namespace kestrix {

void Stage3Continue(bool&) {}
void Stage4Continue(bool&) {}
void MinorStage3Continue(bool&) {}
void MinorStage4Continue(bool&) {}

} // namespace kestrix
