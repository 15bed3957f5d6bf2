// Strong trumps and a short holding of the suit led, a side suit to set up.
#pragma once

namespace kestrix {

// True when the side holds nine or more trumps with five honours (or four
// once four trumps have gone); fewer than four cards of CurSuit have gone
// and the side held seven or more; the partner's top card of it is the nine
// to the queen with its second below the nine; the playing seat was dealt
// at most two of it and CurSeat's second card is not the king; and the
// weak side suit and the short suit with one winner are found (ChosenSuit
// left at the last).
bool StrongTrumpsShortLedSuit();

} // namespace kestrix
