// Suit marks, bid-suit tables and tenace marks: facts about suits that the
// play rules remember besides the cards (guarded honours of a seat, suits a
// rule marked, suits led, the auction's bid suits, ace-queen tenaces), and
// the tests that compare the opening lead and the auction with the trick.
// Finders return the suit found (0 for none) or write ChosenSuit as each
// says; every routine restores the cursors it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// The seat's marked suits: at the start of play the suits where it holds
// exactly K-x or Q-x-x, and suits marked later by MarkChosenSuitForSeat.
extern Arr<Arr<bool, 1, 4>, 0, 3> SeatSuitMarks;    // rows N, S, W, E; [suit]
inline bool& SeatSuitMarkOf(i32 seat, i32 suit) { return SeatSuitMarks[RowNSWE(seat)][suit]; }
// Suits a rule has marked for a seat (MarkChosenSuitFlag).
extern Arr<Arr<bool, 1, 4>, 0, 3> ChosenSuitMarks;  // rows N, S, E, W; [suit]
inline bool& ChosenSuitMarkOf(i32 seat, i32 suit) { return ChosenSuitMarks[RowNSEW(seat)][suit]; }
// Clears both tables (part of the per-deal reset).
void ClearSuitMarkTables();

// LeadPlan's declaring half := (CurSeat, CurSuit), cleared again unless
// CurSeat and partner both hold two or more cards of CurSuit.
void RecordSharedSuit();
// CurSeat's marked suits as S := 1, H := 2, D := 4, C := 3; an unmarked
// suit's output is left as it was.
void GetSeatMarkedSuits(i32& s, i32& h, i32& d, i32& c);
// Marks ChosenSuit for CurSeat in ChosenSuitMarks.
void MarkChosenSuitFlag();
// The first suit CurSeat holds that is marked for it by a rule / as an
// honour suit of the start of play; 0 when none.
i32 FirstFlaggedSuitHeld();
i32 FindMarkedHonourSuit();
bool IsSuitLedMarked();
bool IsChosenSuitLedMarked();
bool IsSlamSuitMarked();
bool AnySlamSuitMarked();
// The first suit marked for a notrump slam, in the order S, H, C, D.
i32 FirstSlamMarkedSuit();
// ChosenSuit when the auction's bid-suit table shows it bid by BidSeat or
// its partner (in CurSeat's side's rows), else 0.
i32 SideBidChosenSuit();
// The first suit bid by the side of BidLetter whose bidder holds the jack
// or better on top: Call := ('0', its letter, '0'); ('0', '0', '0') when
// none.
void SideBidSuitLetter(TCallRec& call);
// The same, the rows searched in the seat's own order, and Call's bidder
// := the letter of the seat whose row qualified.
void FindSideBidSuitWithHonour(TCallRec& call);
// The opponents of BidSeat bid Suit naturally (not the dummy, not the
// contract's strain), an artificial two-club opening and its answer aside.
bool OppBidSuitOf(i32 suit);
// CurSeat's left-hand opponent made the opening lead in ChosenSuit and the
// right-hand opponent has played high-low in it.
bool RhoHighLowInOpeningLeadSuit();
// The suit led is the suit of the opening lead: ChosenSuit := CurSuit.
bool LedSuitIsOpeningSuit();
// CurSeat has played no card of ChosenSuit, or two or more with a first
// card other than the deuce.
bool ChosenSuitFirstPlayNotDeuce();
// The first suit where CurSeat's top card is the queen or better, partner
// holds a card, and CurSeat's (partner's) ace-queen tenace mark is set.
i32 FindTenaceSuitBothHold();
i32 FindPartnerTenaceSuit();
bool PartnerTenaceMarkIn();

} // namespace kestrix
