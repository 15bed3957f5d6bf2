// Placeholder: the asker's call after the answer to its second ask; it
// decides nothing until its rules are written.
#include "bidding/slam/slam_stages.h"

namespace kestrix {

void SlamConvStep2Rules(bool&) {}

} // namespace kestrix
