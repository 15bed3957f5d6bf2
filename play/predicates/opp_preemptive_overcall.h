// Whether the opponents of CurSeat's side came in with a pre-emptive
// overcall.
#pragma once

namespace kestrix {

// The opponents have an overcaller and their first bid was at the three
// level or higher, or at the two level in a suit other than clubs with weak
// two-bids on their card, or at the two level as a weak jump overcall.
bool OppPreemptiveOvercall();

} // namespace kestrix
