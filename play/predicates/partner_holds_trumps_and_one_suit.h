// The partner holds trumps and one other suit only.
#pragma once

namespace kestrix {

// True when CurSeat's partner holds cards in exactly two suits, one of
// them trumps. Nothing is written.
bool PartnerHoldsTrumpsAndOneSuit();

} // namespace kestrix
