// Partner's ace-jack-ten split with CurSeat, a finesse to take from
// CurSeat's side.
#pragma once

namespace kestrix {

// On CurSuit: partner holds three or more headed by the ace, with the jack
// second while CurSeat's top card is the ten, or the ten second while it
// is the jack, and the opponents hold the king and the queen. Then
// FinesseSuit := CurSuit and the lead goes toward partner (LdToPartnerF).
bool PartnerAJTenSplitFinesse();

} // namespace kestrix
