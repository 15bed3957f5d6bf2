// A finesse through partner's king-jack in a long fit.
#pragma once

namespace kestrix {

// The first suit of seven or more together that CurSeat holds, dealt to it
// with two cards or fewer, where partner's top cards are the king and the
// jack and both the ace and the queen are out: ChosenSuit and FinesseSuit
// := it, LdToPartnerF set, true. CurSuit restored.
bool FindPartnerKJFinesseSuit();

} // namespace kestrix
