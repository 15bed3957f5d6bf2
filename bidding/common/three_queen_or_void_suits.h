// A count of third-round controls for a grand slam.
#pragma once

namespace kestrix {

// Exactly three suits hold the queen as second or third card or are void,
// and the hand lacks the ace, king and queen of the agreed suit together.
bool ThreeQueenOrVoidSuits();

} // namespace kestrix
