// Partner's ace over CurSeat's jack second with the king still out.
#pragma once

namespace kestrix {

// On CurSuit: partner's top card is the ace and its second not the king,
// CurSeat's top card is not the king and its second card is the jack, and
// the highest card played is not the king.
bool PartnerAceOppQJKingOut();

} // namespace kestrix
