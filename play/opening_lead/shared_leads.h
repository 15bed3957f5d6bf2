// The routines every opening-lead rule set shares: the card to lead once a
// suit is fixed, the lead in the suit partner showed (or a better one), and
// three small tests. The leader is CurSeat; its dealt hand is BidHand.
#pragma once

#include "core/state.h"

namespace kestrix {

// The card to lead from CurSuit (a suit the leader holds) by the holding
// and the kind of contract: CurCardIdx and Done; Done stays clear when no
// holding fits. CurSuit is never changed; ChosenSuit only when a weak
// long suit gives way to an unbid touching four-card suit.
void ChooseLeadCardInSuit(bool& Done);
// The lead in partner's suit, or a trump, a singleton, an ace-doubleton or
// a top sequence instead: CurSuit and CurCardIdx with Done.
// ChosenCardIdx := CurCardIdx on the way out.
void LeadPartnersSuit(bool& Done);
// Partner's second bid named a suit the leader holds as a doubleton to
// the jack, and the leader holds a trump: ChosenSuit := that suit.
bool PartnerSecondSuitDoubleton();
// The first unbid suit other than the longest held as four cards topped by
// two touching cards from the jack up; 0 when none.
i32 FindUnbidTouchingFour();
// The opponents asked for aces or cue-bid every suit.
bool OppsAskedOrAllSuitsCued();

} // namespace kestrix
