// Partner's king-ten-nine (or ace-ten-nine) of trumps with the queen and jack
// still out, and CurSeat's master in the suit it was asked about.
#pragma once

namespace kestrix {

// The queen and jack of trumps are both out, the highest trump played is the
// king or the ace, fewer than eight trumps are gone, CurSeat holds a trump,
// partner's trumps are headed by the king or ace with the ten and the nine
// next, and CurSeat holds the master of CurSuit. When so, the declaring
// side's lead plan is set to trumps from CurSeat. CurSuit comes back.
bool PartnerTrumpKTenNine();

} // namespace kestrix
