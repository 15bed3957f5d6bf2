// Mark and plan services the declaring side's lead chains use: flagging
// the suit an opponent led, the encouraging lead card, and the one-side-suit
// plan that makes the contract with trumps.
#pragma once

#include "core/state.h"

namespace kestrix {

// Flags CurSuit for the seat that led the last trick.
void MarkLastLeaderSuit();
// The card that led the last trick encourages: a seven to a jack, or a two
// to a six when the opponents play reverse signals.
bool LastTrickFirstCardEncourages();
// The cards of ChosenSuit left out of CurSeat's hand are one (or two with
// partner's top two trumps winners) and CurSeat's trumps with that suit
// make the contract: the suit is recorded as the declaring side's plan.
bool ChosenSuitAndTrumpsMakeContract();

} // namespace kestrix
