// The trump test the second-hand, third-hand, discard and lead rules share.
#pragma once

namespace kestrix {

// CurSeat's second trump is above both opponents' second trumps (an
// opponent with fewer than two trumps is beaten by any second trump);
// false when CurSeat holds fewer than two trumps.
bool SecondTrumpBeatsOpps();

} // namespace kestrix
