// Whether partner's top card of CurSuit stands next below the suit's master,
// judged from the run of played cards from the ace down.
#pragma once

namespace kestrix {

// R := the lowest card of the unbroken played run from the ace (the king's
// rank plus one, 13, when the ace is gone and either hand's top card is the
// king; 0 when the ace is still out or the run is the ace alone). True when
// partner's top card is two ranks below R; else, with neither top card the
// ace, R 0 and partner's top card the queen or higher, true when the two top
// cards touch. False when partner is void in CurSuit.
bool PartnerTopNextBelowMaster();

} // namespace kestrix
