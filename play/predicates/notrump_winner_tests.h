// Tests on the side's sure winners, entries, blocked suits and the opponents' running suits in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

} // namespace kestrix
