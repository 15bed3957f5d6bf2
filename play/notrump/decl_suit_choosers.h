// The declaring side's suit choosers of notrump play.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

} // namespace kestrix
