// An untouched suit where partner's king has only small cards beside it
// and CurSeat's are small too.
#pragma once

namespace kestrix {

// The first untouched suit, other than the opponents' first bid suit when
// CurSeat's left-hand opponent bid it, where partner holds two or more
// cards headed by the king with the second below the jack, and CurSeat two
// or more topped below the jack: ChosenSuit := it.
bool FindPartnerKxxLowOppSuit();

} // namespace kestrix
