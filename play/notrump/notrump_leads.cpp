#include "play/notrump/entries.h"

namespace kestrix {

// The notrump lead rules come later; until then they decide nothing.
void NTLeadDispatch(bool&) {}

} // namespace kestrix
