// The suit the other hand of the declaring side can run, and the card
// choice in a suit the lead rules have picked.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit (not trumps) that CurSeat's partner can run: its top
// card is the master, or CurSeat has an entry and the two tops are
// equivalent; CurSeat's own length must not block it, no other suit blocks
// the run and CurSeat holds no low honour under partner's top there.
// ChosenSuit := the suit. False at once when the dummy's top trump is not
// over CurSeat's low trump. CurSeat and CurSuit restored; PlanHoldF may be
// set when a blocking honour is found in the side's long suit.
bool FindSuitPartnerCanRun();

// The card in ChosenSuit while fewer than four of its cards are played:
// the top of a doubleton of ten or higher for the dummy, the lowest below a
// ten, the top when it is ten or higher over partner's lower top. On a
// choice the suit becomes the plan suit; Done may stay clear. CurSuit
// restored.
void ChooseCardInChosenSuit(bool& Done);

// Some side suit where CurSeat is void and partner holds one card, partner
// has a winner where CurSeat is void and an entry: ChosenSuit as those
// tests left it. CurSuit restored.
bool VoidPartnerSingletonWithEntry();

// The last side suit where CurSeat holds a singleton and partner two or
// more, skipping a suit an opponent has shown out of unless every trump is
// accounted for, whose card is the master or lets partner's winners run
// (partner's top a sure winner touching or equal to it, or both it and
// partner's second the queen or better with partner holding three), while
// partner has an entry: ChosenSuit := that suit (as it was when none).
// CurSuit restored.
bool SingletonToPartnerWinners();

// The safety play's low card toward partner: when partner is the plan's
// seat, CurSeat holds its suit and the first card is to be low, CurSuit and
// ChosenSuit := that suit and its lowest card, decided.
void SafePlayLowToPartner(bool& Done);

// The first side suit, not ChosenSuit, marked long for the side and held by
// both hands, where CurSeat's top card is below partner's lowest, partner
// is shorter and the side was dealt three of the ace, king and queen:
// ChosenSuit. CurSuit restored.
bool FindLongSuitPartnerHighShort();

// The first suit, trumps too, with CurSeat's queen second over a card
// below the ten, partner's top below the ten and the king out, `minLen` to
// ten cards together, while the contract is neither lost with one more
// trick nor made: ChosenSuit. CurSuit restored.
bool FindQueenSecondSuitKingOut(i32 minLen);

// The strictly longest suit partner was dealt, 0 on a tie.
i32 PartnerDealtLongestSuit();

// The first side suit CurSeat holds where the side lacks the master but
// holds honours (a second card of jack or better with a third, or both tops
// the jack or better with partner holding two), not marked long, not one an
// opponent has shown out of while trumps are out, and not passed over for a
// crossruff: ChosenSuit. CurSuit restored.
bool FindSuitToSetUp();

// The first side suit where CurSeat holds exactly A-K and partner three or
// more with the jack second: ChosenSuit and the plan suit.
bool FindAKDoubletonPartnerQJ();

// Counting the jacks and better among the two top cards of each hand in
// the short side suits whose ace is out (the count runs on over the suits),
// the suit where it stands at three after a slot of both hands while
// CurSeat holds the jack or better over a lower second card: ChosenSuit and
// the plan suit. CurSuit restored.
bool FindShortHonourSuitNoAce();

// The first fresh side suit CurSeat holds whose ace is out while partner
// holds K-Q-J: ChosenSuit. CurSuit restored.
bool FindFreshSuitPartnerKQJ();

// While some side suit is weak: the first fresh side suit but ChosenSuit,
// under six cards together, dealt three of the ace, king and queen to the
// side (not one where neither third card is the queen and the lengths are
// equal): ChosenSuit. CurSuit restored.
bool FindSecondFreshHonourSuit();

// CurSeat's singleton master of a side suit partner is void in, or its
// singleton under partner's winning top, without another entry between the
// hands: ChosenSuit. CurSuit restored.
bool FindMasterSingletonNoEntry();

// The first suit, trumps too, dealt three of the ace, king and queen to the
// side, where CurSeat was dealt exactly two with the queen or better
// second, five or more together, not marked long: ChosenSuit, and CurSeat
// is to lead it. CurSuit restored.
bool FindHonourDoubletonPlanSuit();

} // namespace kestrix
