// Cashing the side's master beside a suit of split honours.
#pragma once

namespace kestrix {

// With a suit of split honours (HonoursSplitInCurSuit: the side's jacks or
// better two or more in one hand and none in the other, or one in each,
// at most one of them played), the first other suit whose master the side
// holds becomes ChosenSuit: the low or top card toward partner's higher
// top, else CurSeat's top card, else (CurSeat void there) the low or top
// card of partner's entry suit when one more trick makes the contract;
// Done when a card was chosen. True when both suits were found, Done or
// not. CurSuit restored.
bool CashMasterBesideHonourSuit(bool& Done);

} // namespace kestrix
