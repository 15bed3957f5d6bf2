// Whether partner has led its noted defence suit once only.
#pragma once

namespace kestrix {

// Partner has led its noted suit exactly once (a first lead rank on record
// and no second): ChosenSuit := that suit.
bool PartnerLedNotedSuitOnce();

} // namespace kestrix
