// Small tests and suit finders of the declaring side's extra notrump leads,
// shared with the lead and follow rules of other families. Each reads the
// hands of CurSeat and its partner, CurSeat's dealt hand and the cards
// played. A finder tries spades, hearts, clubs, diamonds in turn (CurSuit on
// each), takes the first suit that qualifies unless it says otherwise, sets
// ChosenSuit and answers true; it leaves ChosenSuit alone when none
// qualifies. CurSuit and CurSeat come back as they were.
#pragma once

#include "core/state.h"

namespace kestrix {

// Five or more dealt, partner three or more, eight or more together, no
// card played, not both tops queen or higher, CurSeat two or more, the
// ace out and the king or the queen accounted for.
bool FindLongSuitToKnockOutAce();
// A suit other than CurSuit, untouched: CurSeat's A-K or A-Q five, partner's
// K-10 or Q-10 doubleton, and no other suit to cash first.
bool FindBlockedFiveCardSuit();
// A suit topped by the side's ace with the king and queen accounted for,
// CurSeat at most two cards and partner at most three; the LAST such suit
// decides and becomes the declaring side's lead plan (LeadPlan.DeclSeat,
// DeclSuit). At six or higher the opening lead's suit is left alone.
bool FindAceSuitWithKQAccounted();
// The first suit (not ChosenSuit with `skipChosen`) where CurSeat's top
// card, the king down to the ten, wins because every higher card is played
// or is partner's top card.
bool FindOwnWinningTopSuit(bool skipChosen);
// Fewer than three cards of queen or higher among the top three of CurSeat,
// of partner and of the cards played in ChosenSuit.
bool FewTopHonoursInChosen();
// With exactly one side long suit that CurSeat is void in and partner holds:
// the first side long suit both hold where CurSeat's lowest card is below
// partner's top.
bool FindSuitToReachPartnerLongSuit();
// CurSuit's ace gone, CurSeat's K-Q doubleton over partner's longer jack
// holding in a side long or solid middle suit, partner's second card of
// `suit` the jack or higher: the suit becomes CurSeat's lead plan.
bool KQDoubletonOverPartnerJack(i32 suit);
// The lowest card of the unbroken run of played cards of CurSuit starting
// at its top played card, when the ace is played or CurSeat's ace stands
// over a played king; 0 (no rank) otherwise.
i32 LowestOfPlayedTopRun();
// In ChosenSuit CurSeat's top card sits just under the played run and is the
// master, fewer than twelve cards are gone or with the side, and there is no
// other suit to cash.
bool MasterAfterPlayedRunInChosen();
// A finesse toward partner in the deal's five-card suit: ChosenSuit.
bool FiveCdSuitFinesse();
// The same with partner as the seat tested.
bool PartnerFiveCdSuitFinesse();

} // namespace kestrix
