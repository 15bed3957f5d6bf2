// Which side the recorded doubler (North or East) sits on.
#pragma once

#include "core/state.h"

namespace kestrix {

// The doubler is North for a North-South bidder, or East for an East-West
// bidder.
bool DoublerIsOwnNESeat();
// The doubler is East for a North-South bidder, or North for an East-West
// bidder.
bool DoublerIsOppNESeat();

} // namespace kestrix
