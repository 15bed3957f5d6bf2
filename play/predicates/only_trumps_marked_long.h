// Whether the trump suit is the only suit marked long at the start of play.
#pragma once

namespace kestrix {

bool OnlyTrumpsMarkedLong();

} // namespace kestrix
