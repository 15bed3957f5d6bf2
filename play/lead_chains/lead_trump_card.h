// The trump the declaring side leads from the two hands' trump holdings.
#pragma once

namespace kestrix {

void LeadTrumpCard(bool& Done);

} // namespace kestrix
