// Starting the side's notrump auction again after a completed transfer.
#pragma once

namespace kestrix {

// The side's last call becomes a notrump call at the level of its first bid
// (by that bid's maker) and its round counter 1.
void RestartSideNTAuction();

} // namespace kestrix
