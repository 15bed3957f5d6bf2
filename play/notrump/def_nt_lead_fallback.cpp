#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// The defenders' closing step in notrump keeps no rules of its own: what
// their rules leave undecided goes to the lead dispatcher's closing choice.
void DefNTLeadFallback(bool&) {}

} // namespace kestrix
