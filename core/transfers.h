// Reading a call as a transfer bid.
#pragma once

#include "core/state.h"

namespace kestrix {

// The strain a call shows as a transfer: the last undoubled bid (useLastBid)
// or the side's last call. 'd' shows 'h', 'h' 's', 's' 'c', 't' 'd'; a
// redoubled call shows 'c' when the opponents play D.O.N.T. or Brozel; else 'b'.
WideChar TransferSuitOf(bool useLastBid);

// The strain the side's second bid showed as a transfer: 'd' shows 'h',
// 'h' 's', 's' 'c', 't' 'd'; a redoubled one shows 'c'; else 'b'.
WideChar SideTransferStrain();

} // namespace kestrix
