// Stoppers in the suits the side has not named.
#pragma once

namespace kestrix {

// The hand stops both suits other than the side's first-bid suit and the
// suit of its second bid (false when those two are not two different suits).
bool OtherTwoSuitsStopped();

} // namespace kestrix
