#include "core/doubler.h"

namespace kestrix {

WideChar Doubler = ' ';

} // namespace kestrix
