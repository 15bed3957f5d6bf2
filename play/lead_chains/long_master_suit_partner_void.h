// The leader's long master suit that partner can ruff no longer but need
// not follow: partner is out of it while still holding trumps.
#pragma once

namespace kestrix {

// The first suit, trumps included, in which partner is void but still holds
// trumps while CurSeat holds five or more cards headed by the master:
// ChosenSuit := it, true. CurSuit comes back.
bool FindLongMasterSuitPartnerVoid();

} // namespace kestrix
