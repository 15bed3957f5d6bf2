// Card pickers that look at the dummy or at the card led: the cheapest card
// over the dummy's top card, a card covering the led card, partner's card
// beating it, a low card in a suit the dummy cannot ruff or in the
// opponents' suit, a top card in a suit an opponent showed out of or to
// reach partner's top honours, and the suits only CurSeat still holds.
// (ChooseLowOrTopCd, the low-or-top picker, is declared in predicates.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's top card of ChosenSuit is two above its third (an empty slot
// is rank 0) and the card at ChosenCardIdx does not continue down from
// the third.
bool TopThreeInSequence();
// CurSeat's lowest card above the dummy's top card (any card when the
// dummy is void) in the notrump long suit, the trump suit (with the flag),
// the long fit or the suit led: ChosenSuit and ChosenCardIdx.
bool LowestCdOverDummyTop(bool useTrumps);
// CurSeat's lowest card of the suit led not more than one below the led
// card, when the seat to play is not the dummy and it holds a card over
// the dummy's top: ChosenCardIdx and CurCardIdx. CurSuit := the suit led
// unless `useCurSuit`.
bool CoverLedCd(bool useCurSuit);
// BidSeat's partner holds a card of the suit led not below the led card:
// CurCardIdx := its lowest such card (1 when none). SavedSeat := CurSeat.
bool PartnerCanBeatLedCd(bool useCurSuit);
// With the dummy void in trumps: a card of the first side suit the dummy
// holds (not its longest, not AvoidSuit) where it has no master; the top
// card from a short dealt holding. CurSuit left at the last suit tried.
bool ChooseCdInDummySideSuit();
// CurSeat's lowest card, below the ten, in the opponents' first bid suit.
bool DiscardLowInOppBidSuit();
// The top card of the first side suit CurSeat holds that an opponent has
// shown out of.
bool TopCardInSuitOppShowedOut();
// The top card of the first suit where partner holds the ace with the king
// or the queen.
bool PartnerAKOrAQSuitTop();
// CurSeat := SavedSeat; when the seat to play is the dummy or holds a card
// over the dummy's top: the side suit with CurSeat's highest top card.
// CurSuit is left at diamonds.
bool ChooseHighestTopSuit();
// The last suit other than CurSuit of which CurSeat holds every card still
// out: ChosenSuit, CurCardIdx := its lowest card.
bool FindSuitAllOutstandingHeld();
// The first suit of which CurSeat holds every card still out, its other
// suits being weak or it holding only two suits: ChosenSuit, CurCardIdx :=
// its lowest card.
bool FindSoleHolderSuitWeakSide();
// CurSeat's top card is below the jack in each suit other than CurSuit (a
// void counts only when CurSuit is trumps or CurSeat has no trumps left).
bool OtherSuitsWeak();

} // namespace kestrix
