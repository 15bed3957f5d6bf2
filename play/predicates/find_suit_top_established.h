// A suit where CurSeat's top card has become a winner.
#pragma once

namespace kestrix {

// The first suit (not ChosenSuit when `skipChosen`) where CurSeat's top
// card is the king, queen, jack or ten and every higher card has been
// played or is partner's top card: ChosenSuit. CurSuit restored.
bool FindSuitTopEstablished(bool skipChosen);

} // namespace kestrix
