// Small tests of the third-hand rules about CurSeat, its partner and
// CurSuit. They put CurSuit back; the two finders set ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side's trumps and the winners of a suit partner is void in make the
// contract (false when both hands hold as many trumps).
bool WinnersAndTrumpsMakeContract();
// Partner wins with the king while the queen is out and the opponents hold
// two or more of the suit.
bool PartnerKingWinsQueenOut();
// CurSeat's master and second card make a tenace over the card missing
// between them, once partner's honour just below has been played.
bool MasterTenaceAfterPartnerCard();
// Partner is void in ShortWeakSuit and holds a trump.
bool PartnerCanRuffShortWeakSuit();
// The first suit (not trumps) of fewer than seven together where CurSeat's
// top is below the ten and partner holds the king or ace with nothing else
// of the ten or higher: ChosenSuit.
bool FindPartnerHonourLowSuit();
// CurSeat holds king and one in ShortWeakSuit and the ace has not been played.
bool HoldsKingDoubletonShortWeakSuit();
// CurSeat's top trump beats each opponent's second trump.
bool TopTrumpOverOppsSecond();
// The finesse toward partner is in ChosenSuit.
bool ChosenSuitIsFinesseSuit();
// Some suit other than CurSuit holds two top winners for CurSeat.
bool HasTwoTopWinnersElsewhere();
// Partner holds trumps and one other suit, whose winners cash out the
// contract.
bool PartnerTrumpsAndSuitCashOut();
// CurSeat's trump at `slot` beats each opponent's trump at that slot.
bool TrumpSlotBeatsOpps(i32 slot);
// The opponents hold two trumps and CurSeat's second trump beats each
// opponent's second.
bool SecondTrumpBeatsOppsTwo();

} // namespace kestrix
