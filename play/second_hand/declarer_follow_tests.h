// Tests of the declarer's following cards: the gap between its top card
// and the card winning, the queen led against the ace-king.
#pragma once

#include "core/state.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// The opening lead's queen, led again into the K-x-x dealt to BidHand, in a
// short fit with the ten or the jack still out and a high card winning.
bool QueenLedAgainstAceKing();
// Partner holds two or more cards of CurSuit.
bool PartnerHasTwoInSuit();
// Instead of the card ChooseDiscard picks, the lowest card of a long side
// suit whose masters the side holds, so partner's winners there run:
// ChosenSuit, ChosenCardIdx. CurSuit restored.
bool FindUnblockDiscard();

} // namespace kestrix
