// Auction and hand predicates of the competitive rules not kept with the
// hand tests of the first calls: the side's two-bid sequences, the game
// already bid, lengths in the contract's and the side's suits, stopper
// finders, the top-card count of a suit, and the jump-shift level.
#pragma once

#include "core/holdings.h"
#include "core/state.h"

namespace kestrix {

// "BenjF" on for the side, its first bid in clubs, its second 2D or none.
bool BenjTwoClubAuction();
// The side's first bid in diamonds and its second 2H, hearts and 2S, or
// spades and 3C.
bool IsNextSuitUpResponse();
// The contract below six and the side's last call 4H, 4S, 5C, 5D or 3NT.
bool SideLastCallIsGame();
// Their last suit hearts with at most three spades, or spades with at most
// three hearts.
bool AtMostThreeOfOtherMajor();
// The hand's length in the contract's suit (0 for notrump).
i32 ContractStrainLength();
// The side's third-bid strain when the hand holds more of it than of the
// first-bid suit, otherwise the first bid's strain.
WideChar LongerSideSuitStrain();
// Partner opened a suit of which the hand holds at most two cards, or that
// suit is agreed and the contract at five or more.
bool ShortInPartnersSuit();
// The side's last call is in a suit the hand does not stop.
bool LastCallSuitUnstopped();
// Spades, hearts or diamonds with four cards ten or better among the top
// five, as the rules rank them; '0' when none.
WideChar SuitWithFourTopCards();
// NewLevel one above the contract for a higher strain, else two above;
// then the jump-shift mark.
void SetJumpShiftLevel(WideChar strain);

} // namespace kestrix
