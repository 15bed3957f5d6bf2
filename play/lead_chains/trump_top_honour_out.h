// Neither hand holds the king or ace of trumps and exactly one of them is
// gone, with eight or more trumps between the hands and a queen-jack-nine
// in one hand or jacks on both sides with a nine in one.
#pragma once

namespace kestrix {

bool TrumpTopHonourOut();

} // namespace kestrix
