// A finesse toward partner in a suit marked long for the side, beside a
// second marked suit whose top cards partner's card completes.
#pragma once

namespace kestrix {

// When a finesse toward partner (FindFinesseTowardPartner, trumps not
// skipped) is found in a suit F marked long for the side: the first other
// marked suit in which FindSecondTouchSuit holds and leaves CurSuit on that
// suit, true. CurSuit restored; ChosenSuit stays on the last suit tried (4
// after a full search, unchanged when no finesse was found).
bool FinesseSuitWithSecondLongSuit();

} // namespace kestrix
