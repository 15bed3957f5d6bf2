// The first fresh side suit CurSeat holds without the ace where partner
// holds five or more, not headed by the ace, the queen second and the ten or
// higher third: ChosenSuit.
#pragma once

namespace kestrix {

bool PartnerLongKQSuit();

} // namespace kestrix
