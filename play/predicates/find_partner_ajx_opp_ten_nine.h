// Partner's A-J-x opposite CurSeat's 10-9-x.
#pragma once

namespace kestrix {

// The first untouched suit where partner holds exactly three cards headed
// by the ace and jack and CurSeat exactly three headed by the ten and nine:
// ChosenSuit.
bool FindPartnerAJxOppTenNine();

} // namespace kestrix
