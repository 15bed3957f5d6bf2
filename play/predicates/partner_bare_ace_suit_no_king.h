// Some suit other than trumps where partner holds the bare ace, CurSeat
// three or more with the second below the jack, fewer than seven together,
// and the side was not dealt both ace and king. ChosenSuit untouched;
// CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PartnerBareAceSuitNoKing();

} // namespace kestrix
