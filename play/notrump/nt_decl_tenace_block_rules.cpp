#include "play/notrump/nt_decl_lead_frame.h"

namespace kestrix {

// Comes with the tenace and entry block of the declaring side's notrump leads; decides nothing until then.
void NTDeclTenaceBlockRules(bool&, TNTDeclLeadFrame&) {}

} // namespace kestrix
