// The hand's length in a strain, for the rules that hold a strain letter.
#pragma once

#include "core/state.h"

namespace kestrix {

// The length in the suit of 's', 'h', 'c' or 'd'; `otherwise` for any
// other letter.
i32 StrainLength(WideChar strain, i32 otherwise);

} // namespace kestrix
