#pragma once

#include "core/state.h"

namespace kestrix {

// The opening lead's suit when the seat to act made the opening lead and,
// by its held lengths, keeps exactly one card of that suit; else 0.
i32 OwnLeadSuitOneLeft();

} // namespace kestrix
