// Does running CurSuit make the contract?
#pragma once

namespace kestrix {

// With the five cards from the ten up of CurSuit all with the side or
// played, the side makes the contract with the longer hand's cards of it
// (partner's when partner is longer, else CurSeat's counted length); with
// one of them out, the side already makes it without the suit.
bool SuitRunsToContract();

} // namespace kestrix
