#include "play/suit_leads/entries.h"

namespace kestrix {

// A second side singleton of CurSeat (of partner with usePartner), 0 for none. Comes later; finds none.
i32 SecondSingletonSuit(bool) { return 0; }

} // namespace kestrix
