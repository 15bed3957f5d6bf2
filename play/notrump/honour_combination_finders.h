// Finders of the declaring side's honour combinations in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

} // namespace kestrix
