// A side suit CurSeat is void in where partner holds one card, with a way
// to partner's winners.
#pragma once

namespace kestrix {

// The first side suit where CurSeat is void and partner holds a singleton,
// when partner has a winner where CurSeat is void and an entry besides.
// ChosenSuit is left as those two tests set it; CurSuit restored.
bool VoidPartnerSingletonWithEntry();

} // namespace kestrix
