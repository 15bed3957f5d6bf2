// A follower's card in CurSuit when it either signals or wins as cheaply as
// it can.
#pragma once

namespace kestrix {

// The signal card when the signal rules choose one; else CurSeat's lowest
// card of CurSuit that beats the winning card, or its lowest card when none
// does. CurCardIdx names the card, the trick's winner is updated and Done set.
void SignalOrWinCheaply(bool& Done);

} // namespace kestrix
