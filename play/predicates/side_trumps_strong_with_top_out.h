// The side's trumps stand up although one of the ace and king is out.
#pragma once

namespace kestrix {

// Neither hand holds the king or ace of trumps and exactly one of them is
// gone, with eight or more trumps between the hands and a queen-jack-nine
// (or ten) on top in one hand, or the jack or better on top in both with a
// nine or better second in one.
bool SideTrumpsStrongWithTopOut();

} // namespace kestrix
