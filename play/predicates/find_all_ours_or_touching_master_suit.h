#pragma once

namespace kestrix {

// With the Advanced option and no live trumps: the first suit the seat to
// play holds whose cards still out are all its side's. Failing that, for
// the declaring side: the first suit it holds where the side has the
// master and two touching top cards (its own, partner's, or one each).
// ChosenSuit := the suit (0 when none); CurSuit restored.
bool FindAllOursOrTouchingMasterSuit();

} // namespace kestrix
