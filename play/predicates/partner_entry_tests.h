// Tests on partner's entries and partner's shape for the side on lead.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

} // namespace kestrix
