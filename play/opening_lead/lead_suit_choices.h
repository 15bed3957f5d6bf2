// Opening-lead suit finders and choices over the leader's hand (CurSeat,
// its held lengths HeldSpadeLen..HeldDiamondLen as counted): two equally
// long suits and the choice between them, two five- or six-card suits, a
// major with touching top cards and a lead from three or four small.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// "sh", "sc", "sd", "hc", "hd" or "cd": the first pair of suits (in that
// order) whose held lengths are equal and 4, 5 or 6; "xx" when none.
void EqualLongSuitPair(std::string& pair);
// Two held lengths are both exactly five, or both exactly six.
bool HasTwoFiveOrSixCardSuits();
// The suit of the pair EqualLongSuitPair names that the leader should
// lead; 0 for none. CurSuit is restored.
i32 ChooseBetweenEqualSuits();
// The last major, other than ChosenSuit, topped by the ten or higher with
// its top two cards touching: ChosenSuit := it, CurCardIdx := 1; true then.
bool FindMajorTouchingTop();
// The first suit (an unbid one unless `anySuit`) of three or four cards
// topped by the ten or lower: Done, ChosenSuit and CurCardIdx (the top of
// two touching cards, else the second). True when it found one.
bool LeadFromThreeOrFourSmall(bool anySuit, bool& Done);

// The finders below skip ChosenSuit as it stood when they were called and
// set ChosenSuit and CurCardIdx only when they find a suit.
// The first unbid suit held as exactly J-10-x: slot 1.
bool FindUnbidJTx();
// The first unbid major held as exactly J-10-x or 10-9-x, when the leader's
// side did not use Stayman: slot 1.
bool FindUnbidMajorTenSeq();
// The first unbid suit of exactly three dealt cards topped by the nine or
// lower: slot 2.
bool FindUnbidThreeSmall();
// The last unbid suit of exactly three cards topped by the nine or lower
// (none after the opponents' strong two-bid opening): slot 2.
bool FindLastUnbidThreeSmall();
// The last suit topped by three touching cards from the ten up: slot 1.
bool FindLastTopSequence();
// When ChosenSuit's strain letter ranks above `strain` (the opponents'
// second bid): the first suit the leader holds other than ChosenSuit, the
// opponents' first-bid suit and `strain`'s suit; its lowest card.
bool FindLowCardOtherSuit(WideChar strain);
// The opponents bid a second suit on the way to notrump below game after
// agreeing their first: ChosenSuit := that second suit.
bool OppSecondSuitBeforeNT();
// The one suit that is unbid and held with four or more dealt cards when
// the other three are bid or shorter; 0 otherwise.
i32 SoleUnbidFourCardSuit();
// The suit other than the strictly longest that is strictly longer than
// the two remaining ones; 0 when none or no suit is strictly longest.
i32 SecondLongestSuit();
// Diamonds, clubs, hearts, spades: the first suit other than the longest
// with three or more cards topped by the ten or lower; 0 when none.
i32 LowThreeCardSideSuit();

} // namespace kestrix
