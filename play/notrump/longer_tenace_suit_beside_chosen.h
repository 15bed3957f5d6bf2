// Another A-Q tenace suit of the side, longer than the one in ChosenSuit.
#pragma once

namespace kestrix {

// FindAQTenaceSuit(ChosenSuit) finds another suit (left in ChosenSuit) in
// which the side holds more cards than in the suit ChosenSuit held before.
// CurSuit restored.
bool LongerTenaceSuitBesideChosen();

} // namespace kestrix
