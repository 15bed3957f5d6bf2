// A finesse toward partner's K-J with the ace and queen both out.
#pragma once

namespace kestrix {

// The first suit other than trumps and CurSuit that CurSeat holds, in which
// partner holds three or more cards headed by the king and the jack while
// the ace and the queen are both with the opponents: ChosenSuit and
// FinesseSuit := it, true.
bool FindPartnerKJxFinesseSuit();

} // namespace kestrix
