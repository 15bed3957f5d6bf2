#include "core/ace_asks.h"

namespace kestrix {

// The choice between Blackwood and Gerber comes with the slam rules of the first calls.
void StartAceAsk(bool&, WideChar&) {}

} // namespace kestrix
