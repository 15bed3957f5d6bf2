#include "play/notrump/further_cd_frame.h"

namespace kestrix {

// The third stage's test and first branch come with the later notrump rule groups; nothing decided.
bool FurtherCdBranchA(bool&, TFurtherCdFrame&) { return false; }

} // namespace kestrix
