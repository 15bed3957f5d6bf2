// The suit under the cursor, opened with a top honour, in which the side's
// high cards are split while the opponents still hold its master.
#pragma once

namespace kestrix {

// The opening lead was the king or the ace, fewer than five cards of
// CurSuit have gone, the side lacks its master, and CurSeat and partner
// each hold two or more cards of it topped by the jack or better: then
// ChosenSuit := CurSuit.
bool CurSuitSplitHonoursNoMaster();

} // namespace kestrix
