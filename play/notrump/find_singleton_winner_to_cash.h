// A singleton winner to cash when partner cannot be reached outside it.
#pragma once

namespace kestrix {

// Two passes over the suits other than trumps, CurSeat holding exactly one
// card and no entry suit outside reaching partner: first a singleton master
// with partner void; then a singleton under partner's sure winner, in notrump
// only when no other suit is there to cash. ChosenSuit := the suit found.
// CurSuit restored.
bool FindSingletonWinnerToCash();

} // namespace kestrix
