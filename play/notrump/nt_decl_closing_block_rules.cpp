#include "play/notrump/nt_decl_lead_frame.h"

namespace kestrix {

// Comes with the closing block of the declaring side's notrump leads; decides nothing until then.
void NTDeclClosingBlockRules(bool&, TNTDeclLeadFrame&) {}

} // namespace kestrix
