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

// Plays the opening lead of CurSeat (the leader, also BidSeat) and records it.
void OpeningLeadTurn();
// The suit of ForcedLeadCd: 1 spades, 2 hearts, 3 clubs, 4 diamonds; 0 when none.
i32 ForcedLeadSuit();
// The rank of ForcedLeadCd (13 ace .. 1 two); 0 when it names no rank.
i32 ForcedLeadRank();
// The slot of the card of that rank in Hands[CurSeat][CurSuit]; 0 when not held.
i32 FindRankSlot(i32 rank);
// The lead from CurSuit at ChosenCardIdx (top of a doubleton, fourth best
// of five or more), played.
void PlayChosenLead(bool& Done);
// Leads the top card of an unbid suit of three headed by a jack or better
// second card in place of a weak lead.
void SwitchToUnbidHonourLead();
// Clubs led from honours after Stayman over the opponents' notrump.
void OpeningLdClubHonours(bool& Done);

} // namespace kestrix
