// A-Q-x opposite partner's ten-fourth.
#pragma once

namespace kestrix {

// The first untouched suit where CurSeat holds three or more cards headed
// by the ace and queen and partner four or more headed by the ten, with an
// entry to partner elsewhere (FindPartnerEntry(true)): ChosenSuit := it and
// LeadPlan := (CurSeat, it, unmarked).
bool FindAQxOppTenFourSuit();

} // namespace kestrix
