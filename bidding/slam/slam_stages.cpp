#include "bidding/slam/slam_stages.h"
#include "bidding/slam/entries.h"

namespace kestrix {

// The asker's decision after the answer to its ace ask comes later.
void SlamConvStep0Rules(bool&) {}
// The asker's decision after the answer to its second ask comes later.
void SlamConvStep2Rules(bool&) {}
// The key-card follow-ups come later.
void Stage3Continue(bool&) {}
// The answer stage of the key-card follow-ups comes later.
void Stage4Continue(bool&) {}
// The key-card follow-up after an inverted minor raise comes later.
void MinorStage3Continue(bool&) {}
// Its answer stage comes later.
void MinorStage4Continue(bool&) {}

} // namespace kestrix
