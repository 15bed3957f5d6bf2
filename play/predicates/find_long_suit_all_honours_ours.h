// The side's long suit whose four top honours are all in the side's hands
// or gone.
#pragma once

namespace kestrix {

// The first suit CurSeat holds that is marked long for the side, seven or
// more cards together and whose ace, king, queen and jack are all
// accounted for: ChosenSuit := it, true. ChosenSuit is set to each suit in
// turn while it is tested, so with no such suit it is left on diamonds.
bool FindLongSuitAllHonoursOurs();

} // namespace kestrix
