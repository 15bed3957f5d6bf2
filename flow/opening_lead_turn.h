// The opening lead of the deal: a card forced by the user, the special
// rules that read the auction, the general opening-lead rules, the switch
// of a weak lead to an unbid honour suit, and the record of the lead.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// The card typed in the Force Lead Card window ("AS", "10H", "2C"); empty
// when none.
extern std::string ForcedLeadCd;

// The opening lead of CurSeat (the leader, also BidSeat): chosen by the
// rules, played through the commit point, and recorded.
void OpeningLeadTurn();
// The suit of ForcedLeadCd: 1 spades, 2 hearts, 3 clubs, 4 diamonds; 0 when none.
i32 ForcedLeadSuit();
// The rank of ForcedLeadCd (13 ace .. 1 two); 0 when it names no rank.
i32 ForcedLeadRank();
// The slot of the card of that rank in Hands[CurSeat][CurSuit]; 0 when not held.
i32 FindRankSlot(i32 rank);
// The lead from CurSuit at ChosenCardIdx (top of a doubleton, fourth best
// of five or more), chosen.
void PlayChosenLead(bool& Done);
// An unbid suit of three whose second card is the jack or better, judged on
// the leader's hand after the chosen lead; its top card replaces a weak
// lead. 0 when there is none.
i32 UnbidHonourSwitchSuit();
// Clubs led from honours after Stayman over the opponents' notrump.
void OpeningLdClubHonours(bool& Done);

} // namespace kestrix
