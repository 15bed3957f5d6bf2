#include "play/predicates/find_solid_suit_with_jack_out_fit.h"

namespace kestrix {

// Stand-in until the solid-suit-beside-a-jack-out-fit finder of the main block's rules is merged: finds nothing.
bool FindSolidSuitWithJackOutFit() { return false; }

} // namespace kestrix
