// More suit finders and tests of the declaring side's notrump leads. Each
// reads the hands of CurSeat and its partner, CurSeat's dealt hand and the
// cards played; a finder tries spades, hearts, clubs, diamonds in turn
// (CurSuit on each), takes the first suit that qualifies, sets ChosenSuit
// and answers true, and leaves ChosenSuit alone when none qualifies. CurSuit
// and CurSeat come back as they were unless a routine says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ChosenSuit nearly run out: eight or more played, CurSeat its master and
// two or more cards, seven or more together.
bool ChosenSuitLateMaster();
// The ace played over a queen or jack that does not touch the next played
// card; CurSeat's king over partner's ten with a second card.
bool FindKingTenAfterAcePlayed();
// In CurSuit partner holds at most one card and its top wins; CurSeat's
// second card is below the ten.
bool PartnerSingleWinnerInCurSuit();
// CurSeat holds two suits: the one that is not ChosenSuit, when it is the
// side's long suit and partner does not block it.
bool PickOtherHeldLongSuit();
// CurSeat holds two suits: from the one without a master, held once and not
// by partner, to the other whose master CurSeat holds; that suit becomes the
// declaring side's plan suit, unless its low card is small in a suit that is
// neither long nor a solid middle fit.
bool SwitchToOtherHeldMasterSuit();
// Partner's cards of the long honour suit form a run down from just above
// CurSeat's top card.
bool PartnerSeqWithTopInLongHonourSuit();
// K-x or A-x honours with CurSeat's second card ten or higher, opposite
// three or more of partner's, not the side's long suit, the queen out, and
// another suit with CurSeat's ace over partner's ten second, king and queen
// out: ChosenSuit and its second card.
bool FindHonourBothHandsSuit();
// A suit other than ChosenSuit, seven or more together, both missing the
// ace (not yet played), with a queen or higher on top and a ten or higher
// second in one hand: knocking out the ace sets it up. (The lead
// dispatcher's FindSuitToKnockOutAce asks something else: the ace out with
// the king and queen accounted for.)
bool FindHonourSuitToKnockOutAce();
// CurSeat's queen second over a small third, partner's top below the ten,
// the king out, `minLen` to ten cards together, while the contract is
// neither lost by one more trick nor already made.
bool FindLongSuitQueenSecond(i32 minLen);
// CurSeat's top card of ChosenSuit stands just under the played run and is
// the master, with fewer than twelve cards gone or with the side.
bool ChosenSuitTopPromoted();
// One of three honour combinations in the development suit.
bool DevSuitHonourCombination();
// Partner is longer in ChosenSuit and it is the side's long suit.
bool ChosenSuitLongEvenFit();
// Of dummy's short suits at the start of play (spades, hearts, diamonds,
// clubs), the other end of the first-and-last pair from the opening lead's
// suit: ChosenSuit.
bool DummyOtherShortSuitOfLead();
// CurSeat holds two suits: the one other than CurSuit has two top winners
// and a low card under `partner`'s top, and partner holds the master of a
// third suit: ChosenSuit := that suit. When the suit fails CurSuit is left
// on it; otherwise CurSuit and CurSeat come back as they were.
bool OtherHeldSuitPartnerEntry(i32 partner);

} // namespace kestrix
