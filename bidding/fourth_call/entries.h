// The partnership's fourth call in a suit auction, with the responder's
// rebid rules it hands over to.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthCallDecider();

} // namespace kestrix
