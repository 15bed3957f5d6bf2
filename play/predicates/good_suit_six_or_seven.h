// The side's long suit for notrump play: good honours and six or seven
// cards in the dummy.
#pragma once

namespace kestrix {

// CurSuit's honours are good for the side (GoodTrumpHonours, marked first
// when not yet set) and the dummy started with six or seven cards of it:
// for declarer the dummy's share of the combined count, for the dummy its
// own length.
bool GoodSuitSixOrSevenLong();

} // namespace kestrix
