#include "bidding/notrump/entries.h"

#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

// The advancer's answer after an enemy splinter comes with the notrump
// auctions.
void MichaelsAnswerAfterSplinter(bool&, WideChar&) {}

} // namespace kestrix
