// The leads from the leader's second five-card suit early in the play,
// with the cashing and establishing leads tried after them.
#pragma once

namespace kestrix {

// The leader's second five-card suit as dealt: low or top toward partner's
// winner there, or low or top when the suit is the side's long suit and the
// leader, void in the plan suit partner holds, keeps a trump; then, while
// nothing is decided, a singleton master to cash, a low card toward
// partner's singleton winner, and a suit whose top card has become a
// winner. Each lead sets ChosenSuit, ChosenCardIdx and Done. CurSuit
// restored.
void SecondFiveCardSuitRules(bool& Done);

} // namespace kestrix
