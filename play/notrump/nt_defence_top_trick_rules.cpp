#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Comes with the defenders' later notrump leads (Stayman majors, top tricks and partner's signals); decides nothing until then.
void NTDefenceTopTrickRules(bool&, TNTLeadFrame&) {}

} // namespace kestrix
