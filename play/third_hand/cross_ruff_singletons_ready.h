// A cross-ruff is ready: a singleton each in a suit without the master.
#pragma once

namespace kestrix {

// True when the partner is void in a side suit, CurSeat and its partner
// each hold one card of a suit without the master, the singleton master
// with the partner void is found (ChosenSuit), no opponent has shown out of
// it, fewer than nine of its cards have gone and the partner holds a trump.
bool CrossRuffSingletonsReady();

} // namespace kestrix
