// The fourth call's first run: doubled and redoubled auctions, the side's
// slam moves and the long suits of the partner of a weak jump overcaller.
#include "bidding/fourth_call/fourth_call_frame.h"

namespace kestrix::fourth_call {

// The first run's rules come in the next step: it decides nothing yet.
RunEnd FourthCallRunA(FourthCallFrame&) { return RunEnd::GoOn; }

} // namespace kestrix::fourth_call
