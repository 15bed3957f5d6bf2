// Whether the side suits' second-round controls have all been cue-bid
// below an agreed major.
#pragma once

namespace kestrix {

// Hearts agreed with the diamond and club kings shown, or spades agreed
// with the heart, diamond and club kings shown.
bool MajorSideControlsCued();

} // namespace kestrix
