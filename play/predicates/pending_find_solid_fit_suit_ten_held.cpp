#include "play/predicates/find_solid_fit_suit_ten_held.h"

namespace kestrix {

// Stand-in until the solid-fit search is built: finds nothing.
bool FindSolidFitSuitTenHeld() { return false; }

} // namespace kestrix
