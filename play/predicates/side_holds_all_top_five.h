// Whether the ace, king, queen, jack and ten of CurSuit are all with the
// side or gone.
#pragma once

namespace kestrix {

// Among the top five cards of CurSeat, the top five of its partner and the
// five highest played cards of CurSuit, exactly five are the ten or
// higher: the side holds or has seen played every card from the ten up.
bool SideHoldsAllTopFive();

} // namespace kestrix
