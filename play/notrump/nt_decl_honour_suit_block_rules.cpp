#include "play/notrump/nt_decl_lead_frame.h"

namespace kestrix {

// Comes with the honour-suit block of the declaring side's notrump leads; decides nothing until then.
void NTDeclHonourSuitBlockRules(bool&, TNTDeclLeadFrame&) {}

} // namespace kestrix
