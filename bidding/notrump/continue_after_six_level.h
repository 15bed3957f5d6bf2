// Whether a computer seat goes on from the small slam its side has bid:
// the later-round deciders ask it once the side's last call is at the six
// level (or seven).
#pragma once

namespace kestrix {

// Makes a call (notrump, the agreed strain or the long suit at the cheapest
// level, or the agreed strain at seven), or sets PassChosenF for the caller
// to enter a pass, or does nothing (Basic level, no strain agreed, or no
// rule that fits).
void ContinueAfterSixLevel();

} // namespace kestrix
