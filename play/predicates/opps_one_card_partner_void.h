// A side suit where the opponents hold one card and partner none.
#pragma once

namespace kestrix {

// In ChosenSuit: trumps are the side's long suit, no suit is there to cash,
// the opponents hold exactly one card of it (the played cards and the
// side's make twelve), CurSeat holds two or more and partner none.
// ChosenSuit and CurSuit restored.
bool OppsOneCardPartnerVoidInChosen();

} // namespace kestrix
