// Whether the trumps leave the chosen long suit safe to play.
#pragma once

namespace kestrix {

// The jack and ten of trumps are both accounted for, or every trump is;
// and the side holds six or more cards of ChosenSuit, four or more of them
// dealt to the leader. CurSuit comes back.
bool TrumpsSafeForLongSuit();

} // namespace kestrix
