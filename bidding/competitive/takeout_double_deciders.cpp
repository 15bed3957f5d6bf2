#include "bidding/competitive/entries.h"

namespace kestrix {

// Their rules come with the rest of the take-out-double bidding; until then
// each makes no call and the auction's guard passes for the seat.
void TkOutDblDecider() {}
void AnswerPartnerTkOutDbl() {}
void TakeoutDblDecision() {}
void CompetitiveTkOutDblCall() {}

} // namespace kestrix
