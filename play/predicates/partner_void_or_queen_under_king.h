// Partner's holdings in all four suits against the kings still out.
#pragma once

namespace kestrix {

// In every suit CurSeat's partner is void, or holds the queen as its second
// card while the king of that suit is not accounted for. CurSuit restored.
bool PartnerVoidOrQueenUnderKing();

} // namespace kestrix
