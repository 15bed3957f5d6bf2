// A suit where partner's top card wins without a split tenace.
#pragma once

namespace kestrix {

// The first suit, other than the side's bid and remembered suits, headed
// by partner's ace or master with no split tenace between the hands:
// ChosenSuit := it, true. CurSeat and CurSuit come back.
bool FindPartnerTopSuitNoTenace();

} // namespace kestrix
