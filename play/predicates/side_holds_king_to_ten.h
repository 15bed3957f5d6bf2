// The side's middle honours of CurSuit.
#pragma once

namespace kestrix {

// The king, queen, jack and ten of CurSuit all stand among the top four
// cards of CurSeat and of its partner.
bool SideHoldsKingToTen();

} // namespace kestrix
