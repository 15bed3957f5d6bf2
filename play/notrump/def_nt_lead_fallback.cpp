#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// The defenders' own closing rules come later; until then the lead
// dispatcher's closing choice decides what they leave undecided.
void DefNTLeadFallback(bool&) {}

} // namespace kestrix
