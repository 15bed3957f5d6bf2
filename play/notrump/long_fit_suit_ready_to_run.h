// The side's long fit ready to run from partner's hand: the leader keeps
// only a short master there and partner has the length and an entry.
#pragma once

namespace kestrix {

// With LongFitSuit under the cursor: CurSeat holds one or two cards of it
// including the master, the cards played plus the side's reach ten,
// partner is longer, one top honour is still out and partner has an entry
// elsewhere: ChosenSuit := LongFitSuit. CurSuit restored.
bool LongFitSuitReadyToRun();

} // namespace kestrix
