// Single tests of the safety-play unit over the hands of CurSeat and its
// partner: a singleton toward partner's only winner, a blocked honour
// suit, and the queen led toward partner's ace.
#pragma once

namespace kestrix {

// CurSeat's first side singleton G (FindSideSingleton, which writes
// ChosenSuit) lies under partner's sure winner, and in none of the three
// other suits is partner's top card a sure winner: ChosenSuit := G, true.
// CurSuit restored.
bool SingletonToPartnerOnlyWinner();

// The first suit where both hands' top cards are the king or better and one
// hand is short (a singleton, or exactly two with the queen or better
// second), with enough length to run: for declarer its dealt length plus
// dummy's at the start of play reaching seven; otherwise partner's counted
// length plus dummy's at the start reaching seven, or six once four cards
// are played. ChosenSuit := it. CurSuit restored.
bool FindBlockedHonourSuit();

// CurSeat's queen of CurSuit led toward partner's ace (partner without the
// king, the king not seen played): ChosenCardIdx := 1 when the side holds
// at most eight cards of the suit, counted from partner's and dummy's
// counted lengths for the dummy, and from dummy's counted and BidSeat's held
// lengths for any seat. Otherwise ChosenCardIdx is left alone.
void PlayQueenTowardAce();

} // namespace kestrix
