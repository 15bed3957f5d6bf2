// Tests on the user's call against the side's earlier calls, and the small
// recorders of splinters, asks and answers that the rules on the user's
// later calls share. They read the view ProcessHumanCall takes on entry
// (CurrentUserCallView), the user's call (HumanBid), the last bid before it
// (Auction.LastBid) and the contract; the tests change nothing unless they
// say so.
#pragma once

#include "core/state.h"

namespace kestrix {

// The user's strain is two steps above the last bid's: c-h, d-s, h-NT, s-c.
bool IsTwoStepsAbove();
// A minor opening with a major response, the minor agreed (or, in the
// side's fifth round, the major bid again below game).
bool IsMinorThenMajorAuction();
// The side's second bid is 1NT and the user has not jump-shifted.
bool IsOneNTSecondBid();
// A new suit that tries for slam (not a plain raise, not a cue in the
// agreed suit below game).
bool IsSlamTryNewSuit();
// The side's first three bids and the user's are four different suits.
bool IsFourthSuitCall();
// The cheapest bid over an opponent's bid, in a lower strain.
bool IsMinimumOverOpponent();
// The user's bid is a reverse; raises or lowers the reverse alert (and
// may raise the consult-manual alert and the side flag).
bool IsUserReverse();
// The user's bid is a cue bid.
bool IsCueBidCall();
// After the side's 3NT and a suit at the last bid's level, a double jump.
bool IsJumpAfterThreeNT();
// An inverted minor raise followed by four of the minor: a key-card ask.
bool IsMinorKeycardAsk();

// The user's splinter: side flag, SplinterBid, its alert, the side's first
// suit agreed.
void RecordUserSplinter();
// The kings (or, with Gerber, the aces) the user's answer shows.
void RecordUserKingAnswer();
// The side's slam stage one step on ('1' also records the king answer).
void AdvanceUserSlamStage();
// The user's answer to partner's key-card ask (only with key-card
// Blackwood on).
void RecordUserKeycardAnswer();
// The user's 4NT or 4C as an ace ask, agreeing `strain` (a strain letter
// of the side's earlier bid).
void RecordUserAceAsk(WideChar strain);

} // namespace kestrix
