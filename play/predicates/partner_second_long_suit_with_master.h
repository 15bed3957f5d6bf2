// Partner holds exactly two suits, ChosenSuit one of them; the other is
// marked long for the side with three of A-K-Q dealt to the side and CurSeat
// holds a card of it; and CurSeat holds the master of a third suit (neither
// that suit nor ChosenSuit). CurSeat, BidSeat and CurSuit come back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PartnerSecondLongSuitWithMaster();

} // namespace kestrix
