// Partner's running suit that brings the contract home.
#pragma once

namespace kestrix {

// The first suit with at most one card out (played plus the side's cards
// twelve or more), partner's top card a sure winner and partner's counted
// length plus one trick making the contract: ChosenSuit := it, true.
// CurSuit restored.
bool FindPartnerRunMakesContract();

} // namespace kestrix
