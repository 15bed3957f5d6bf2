// The fourth call's third run: the auctions after the side's takeout double,
// the replies to partner's ace ask and grand slam force, and the slam,
// splinter and game rules of a fitting or strong hand.
#include "bidding/fourth_call/fourth_call_frame.h"

namespace kestrix::fourth_call {

// The third run's rules come in a later step: it decides nothing yet.
RunEnd FourthCallRunC(FourthCallFrame&) { return RunEnd::GoOn; }

} // namespace kestrix::fourth_call
