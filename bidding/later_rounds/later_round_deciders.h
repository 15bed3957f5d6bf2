// The partnership's fourth call (round 3) in a suit auction and its seventh
// call (round 6).
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthCallDecider();
void Round6Decider();

// The later-round competitive and constructive decisions of the seat to
// act: each makes its call when it decides and leaves its strain in
// `strain` ('b' when it made none).
void LateCompetitiveDecider(WideChar& strain);
void LateConstructiveDecider(WideChar& strain);

} // namespace kestrix
