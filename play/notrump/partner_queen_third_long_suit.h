// Partner's long suit with the queen third over CurSeat's honours.
#pragma once

namespace kestrix {

// In CurSuit partner's third card is the queen with five or more cards,
// its fourth card lies below CurSeat's top card and above CurSeat's fourth,
// and the opponents hold the jack: SeatSuitMemo := CurSeat and CurSuit,
// true.
bool PartnerQueenThirdLongSuit();

} // namespace kestrix
