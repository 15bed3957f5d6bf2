#include "play/notrump/entries.h"

namespace kestrix {

// Partner's last side singleton is a sure winner in a suit CurSeat is void in (ChosenSuit). Comes later; says no.
bool PartnerStrandedSingletonWinner() { return false; }

} // namespace kestrix
