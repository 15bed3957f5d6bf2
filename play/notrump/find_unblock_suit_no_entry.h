// Without another entry to partner: the first suit other than CurSuit where
// CurSeat holds an honour doubleton (queen or higher, the seven or higher
// second) opposite partner's four or more headed by the queen or higher
// (the fourth the seven or higher) and the side lacks the master. It
// becomes the declaring side's plan, led from this hand toward partner.
// ChosenSuit := CurSuit first, whatever is found; CurSuit comes back.
#pragma once

namespace kestrix {

bool FindUnblockSuitNoEntry();

} // namespace kestrix
