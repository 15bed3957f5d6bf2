// Cashing the side's master beside a suit of split honours.
#pragma once

namespace kestrix {

// With a suit of split honours (the second-highest card played in it below
// the jack), the first other suit whose master the side holds becomes
// ChosenSuit: the low or top card toward partner's higher top, else
// CurSeat's top card, else (CurSeat void there) the low or top card of
// partner's entry suit when one more trick makes the contract; Done when a
// card was chosen. True when both suits were found. CurSuit restored.
bool CashMasterBesideHonourSuit(bool& Done);

} // namespace kestrix
