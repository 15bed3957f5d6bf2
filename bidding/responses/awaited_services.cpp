#include "bidding/responses/awaited_services.h"

namespace kestrix {

// Stand-in until the competitive first calls build the ace ask.
void StartAceAsk(bool&, WideChar&) {}
// Stand-in until the competitive first calls build the four-card suit chooser.
WideChar FourCardSuitToBid(bool, bool& done) { done = false; return ' '; }
// Stand-in until the competitive first calls build the overcall decider.
void DecideOvercall(i32) {}

} // namespace kestrix
