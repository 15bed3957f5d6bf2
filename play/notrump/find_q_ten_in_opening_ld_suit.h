// The opening-lead suit where CurSeat keeps the queen and ten over a
// missing king.
#pragma once

namespace kestrix {

// In the opening-lead suit CurSeat's top two cards are the queen and the
// ten, the two highest cards played are the ace and the jack, at most four
// cards of it are out (played plus the side's nine or more) and dummy
// started with a singleton: ChosenSuit := that suit. CurSuit restored.
bool FindQTenInOpeningLdSuit();

} // namespace kestrix
