// Settling the double requests of the call just made.
#pragma once

namespace kestrix {

// When the call was not decided (CallFlags[0] clear) and a double, redouble
// or penalty mark was requested, the requests are dropped and LastDoubler
// becomes '0'; when it was decided with a double or redouble request, the
// seat to act becomes LastDoubler.
void SettleDoubleState();

} // namespace kestrix
