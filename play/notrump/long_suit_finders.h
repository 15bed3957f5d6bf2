// Finders of the side's long suits and of the stoppers still out in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

} // namespace kestrix
