// Partner's ace of trumps with the king still out, and a finesse against it
// ready toward partner's hand.
#pragma once

namespace kestrix {

// Partner's top trump is the ace, CurSeat holds a trump, the king is still
// out, and either partner holds the queen second with a third trump, or
// CurSeat's top trump and partner's second are the jack or higher with a
// third trump for partner, or CurSeat's top trump is the queen with partner
// holding a second trump. CurSuit comes back.
bool TrumpKingFinesseForPartner();

} // namespace kestrix
