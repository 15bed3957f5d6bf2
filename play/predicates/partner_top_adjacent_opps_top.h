// Partner's top card next to the top of the suit.
#pragma once

namespace kestrix {

// In some suit partner's top card lies one rank from CurSeat's top card
// when that card is the master (or partner's bare ace under CurSeat's
// king) while partner is the shorter hand, or partner, holding two or more
// cards, holds the card just above the highest card played. CurSuit
// restored.
bool PartnerTopAdjacentOppsTop();

} // namespace kestrix
