// The first suit (spades, hearts, clubs, diamonds) that the side has not
// named with its first or third bid and in which this hand holds neither
// its first void nor its first singleton; 'b' when every suit is one of
// those.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

WideChar FirstSuitNotBidNorShort();

} // namespace kestrix
