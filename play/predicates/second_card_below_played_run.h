// Whether CurSeat's second card of the winning suit sits just below the run
// of cards played from the top, with no entry outside the suit led.
#pragma once

namespace kestrix {

// False when CurSeat's side has an entry outside the suit led. Otherwise
// CurSuit := the winning card's suit (left there), and true when the
// unbroken run of played cards down from the highest played card ends one
// rank above CurSeat's second card there; the defenders' half of LeadPlan
// then records that suit for CurSeat.
bool SecondCardBelowPlayedRunNoEntry();

} // namespace kestrix
