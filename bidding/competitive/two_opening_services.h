// Tests on the auction after a two-level opening that the deciders of
// several subsystems and the check of the user's calls share.
#pragma once

namespace kestrix {

// The side's auction is a strong, game-forcing two-bid auction (read on the
// side's recorded bids and its convention card).
bool SideStrongTwoAuction();

} // namespace kestrix
