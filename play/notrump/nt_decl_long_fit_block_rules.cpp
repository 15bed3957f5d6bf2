#include "play/notrump/nt_decl_lead_frame.h"

namespace kestrix {

// Comes with the long-fit block of the declaring side's notrump leads; decides nothing until then.
void NTDeclLongFitBlockRules(bool&, TNTDeclLeadFrame&) {}

} // namespace kestrix
