// Card pickers that turn a chosen suit into a card (the lowest card, the
// lowest honour, the top of the long fit, a low card of another suit, the
// signal card) and the measures of a run of touching cards: the top
// sequence of a holding, the dummy's sequence, the run of played cards
// from the ace. (ChooseLowestCd, the lowest card of ChosenSuit, is declared
// in predicates.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's lowest card of ChosenSuit ranked ten or higher: ChosenCardIdx.
bool ChooseLowestHonourCd();
// CurSuit := LongFitSuit (left so); its top card: ChosenCardIdx := 1,
// result 1; else 0. ChosenSuit is left to the caller.
i32 ChooseTopOfLongFitSuit();
// Instead of leading from an unsupported honour doubleton of ChosenSuit:
// the lowest card among the other suits (ties to the earlier suit):
// ChosenSuit and CurCardIdx. CurSuit restored.
bool ChooseLowestOtherSuitCd();
// ChooseSignalCard, with CurSuit and CurCardIdx put back when it did not
// decide.
void TrySignalCard(bool& Done);
// A side suit marked long for the side whose lowest card (ChooseLowestCard)
// is below the ten: ChosenSuit. CurSuit and CurCardIdx restored.
bool FindLongSuitLowSpot();
// Such a suit, and every other suit void or a singleton master.
bool OneLiveSuitLeft();
// A side suit of the dummy's headed by the nine or lower where BidHand held
// Q-x-x or J-x-x: the lowest card when two more tricks beat the contract,
// else the top card, recorded as the defenders' plan.
bool LeadHonourThroughWeakDummy();
// CurSeat's top card of CurSuit is below the bottom of the dummy's top
// sequence, or below the card just under it (`nextRank`).
bool BelowDummyTopSequence(i32& nextRank);
// The lowest card of CurSeat's top sequence in CurSuit (its rank alone for
// a singleton; 0 when the top two do not touch).
i32 TopSequenceLowRank();
// The rank of the lowest card of the run heading CurSeat's holding of
// CurSuit (the top card itself when the second does not touch it); 0 when
// void.
i32 BottomOfTopSequence();
// The bottom of the run of played cards from the ace (13 when the king is
// not the second played card); 0 when the ace has not been played.
i32 PlayedRunFromAceEnd();
// The first suit marked for the notrump slam, held below the queen with no
// master: its lowest card. CurSuit and ChosenSuit left at the last suit.
bool FindSlamSuitLowCard();
// A low card in the notrump slam's suit toward partner's winner.
void LeadLowInSlamSuit();

} // namespace kestrix
