// Whether partner has led its noted defence suit once and only once.
#pragma once

namespace kestrix {

// Partner's noted defence suit has one lead recorded and no second: true,
// with ChosenSuit set to it.
bool PartnerLedNotedSuitOnce();

} // namespace kestrix
