// Lengths, counts and trick-state tests: the dummy's shape at the start of
// play, the side's short fits and four-honour suits, whether the opponents
// still hold a suit, the dummy's place in the trick, the side's suit marks
// and the inference that an opponent who dropped an honour has shown out.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suit strictly shortest in the dummy's start-of-play shape; 0 on a tie.
i32 DummyShortestSuit();
// The dummy's longest suit at the start of play has ten cards or more
// between the side's hands.
bool DummyLongestSuitHasTenCards();
// ChosenSuit's combined length is below seven.
bool ChosenSuitShortFit();
// CurSuit was marked at the start of play as a five- or six-card fit with
// the four top honours.
bool IsSolidMidFitSuit();
// The opponents still hold cards of CurSuit and partner's top card is no
// sure winner.
bool OppsHoldSuitPartnerNoWinner();
// CurSeat's top card is an honour and its length equals the dummy's, with
// the second cards in the order that keeps the honour.
bool TopHonourEvenWithDummy();
// The dummy, playing after CurSeat, keeps a card of CurSuit longer than
// CurSeat's top card lasts, and CurSeat holds no master.
bool DummyOutlastsNoMaster();
// BidSeat holds the suit of the opponents' third bid and at most one card
// of it is out elsewhere.
bool OppThirdBidSuitNearlyGone();
// The suit of BidSeat's own opening lead when BidSeat now holds one card
// of it; else 0.
i32 OpeningLeadSingletonSuit();
// The dummy's card wins the trick and will hold it.
bool DummyWinsTrick();
// CurSeat's top card in the dummy's only suit beats the dummy's top card.
bool BeatsDummyOnlySuit();
// Marks CurSuit for both seats of CurSeat's side.
void MarkSuitForSide();
// CurSeat's ace or king led to the last trick drew an honour from an
// opponent early in the play: that opponent is marked as shown out of
// CurSuit. Asked with CurSeat on lead.
bool HonourDropShowsOut();

} // namespace kestrix
