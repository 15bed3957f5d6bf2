#include "play/notrump/nt_decl_lead_frame.h"

namespace kestrix {

// Comes with the defence-aware block of the declaring side's notrump leads; decides nothing until then.
void NTDeclDefenceAwareBlockRules(bool&, TNTDeclLeadFrame&) {}

} // namespace kestrix
