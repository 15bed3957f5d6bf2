#include "play/notrump/further_cd_frame.h"

namespace kestrix {

// The third stage's second branch and the closing stage come with the later notrump rule groups; nothing decided.
void FurtherCdBranchBAndClosing(bool&, TFurtherCdFrame&, bool) {}

} // namespace kestrix
