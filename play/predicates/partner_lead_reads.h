// Reads of partner's lead that the defender's own leads and its third-hand
// card share.
#pragma once

namespace kestrix {

// Partner's opening lead is his lowest card but for at most one unseen rank
// below it (or the two itself).
bool LowerCardsOfLeadAccounted();
// Partner led the opening suit again with the king or ace after an opening
// lead of the king or ace, and CurSeat's top card of CurSuit is below the king.
bool PartnerRenewedHonourLead();
// Every card of CurSuit is placed (dummy's counted length, CurSeat's and
// those played), or the queen led with CurSeat's second card the ten
// under a lower top card.
bool SuitFullyCountedOrJTUnderQ();

} // namespace kestrix
