// Part-score limits on a computer call: in rubber bridge a side with a part
// score needs fewer tricks for game, so a computer bid that would overshoot
// is lowered to the cheapest level that still makes game, or turned into a
// pass that leaves partner's bid standing.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cascade; the call check runs it only in rubber scoring outside a replay.
void ApplyPartScoreLimits();
// Turns the call into a pass that keeps partner's last bid as the contract.
void PassAtPartnersBid();
// Lowers the level of the bid for the part score.
void TrimBidForPartScore();
bool CompetitiveRaiseCase();

} // namespace kestrix
