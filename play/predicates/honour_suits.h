// Suits found by the honours on top of CurSeat's holding (A-K, A-K-Q, an
// unled ace, K-Q-J, a guarded king, a bare A-x, A-K or A-Q), the
// suit-preference signal built on them, and the lead suits read from the
// auction. A finder scans spades, hearts, clubs, diamonds, stops at the
// first suit that passes, writes ChosenSuit and answers true; it leaves
// ChosenSuit alone when none passes, and CurSuit as it was.
#pragma once

namespace kestrix {

bool FindAKSuit();          // A-K on top (not LongFitSuit while SkipLongFitF)
bool FindAKQSuit();         // A-K-Q on top; the suit is marked long for the side
bool FindUnledAceSuit();    // the ace on top of a suit not marked as led
bool FindKQJSuit(bool usePartner);  // K-x-J on top, of partner with the flag
// A side suit topped by a king with a guard (or a doubleton once the ace has
// gone in an earlier trick), the dummy without the ace and, unless every
// trump is accounted for, with two cards; not a suit marked as led.
bool FindGuardedKingSuit();
bool FindAxSideSuit();      // exactly A-x with x below the queen, a side suit
bool FindAKOrAQSuit();      // the ace with the king or the queen second

// The suit-preference signal while CurSeat plays in CurSuit: the suit to
// show is noted as CurSeat's own defence suit, and the card is the signal
// card when the suit shown is the higher of the two others, else the low
// or top card. Done when a card was chosen.
void SignalSuitPreference(bool& Done);
// The opponents named the same suit in their second and third bids (not
// their agreed suit), BidHand holds five of it, and a suit-preference
// signal was chosen: ChosenSuit := that suit.
bool OppsRepeatedSuitLongHeld();
// The first suit CurSeat holds that the opponents did not bid and the
// contract and the opponents' first bid leave open to lead.
bool FindUnbidLeadSuit();
// CurSuit := the suit the leader's side showed in the auction (0 or -1
// when there is none); the caller tests it.
void PartnerBidLeadSuit();

} // namespace kestrix
