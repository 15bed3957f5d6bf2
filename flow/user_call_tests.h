// Tests on the user's call just accepted (South's, while South is the seat
// to act) and the bookkeeping the computer's call maker would otherwise do
// for it: jumps, jump shifts and two-over-one responses, partner's
// competition over a weak two, the strain the call agrees, a transfer and
// the ace asks. The interpretation of the user's call uses them; none
// draws, prompts or changes the call.
#pragma once

#include "core/state.h"

namespace kestrix {

// NTLevel from the side's first bid at the one to three level.
void SetNTLevelFromFirstBid();
// The last bid is not the side's (also when there is none).
bool OppMadeLastBid();
// Gerber is on and partner's last bid is in notrump.
bool GerberOverPartnerNT();
// The user's bid jumps over the last bid.
bool IsJumpOverLastBid();
// Partner has competed over the opponents' weak two-bid.
bool PartnerCompetedOverWeakTwo();
// A two-level bid in a suit below the side's first-bid suit; marks the
// side's two-over-one.
bool IsHumanTwoOverOne();
// The user's bid is a transfer.
void NoteHumanTransfer();
// The bookkeeping after the user's bid (ace asks, the agreed strain, the
// last bid and its bidder).
void NoteHumanBid();
// The user asks for aces by Gerber.
void NoteHumanGerberAsk();
// The user's bid is the side's second bid.
void NoteHumanSecondBid();
// The strain the user's bid agrees, stored as the side's agreed strain.
void AgreeStrainFromHumanBid();
// The jump-shift verdict against the reference bid Ref (1 or 2 the side's
// first bid, 3 its second, 4 its third, 5 its fourth, any other the last
// bid); may mark a weak jump overcall or a jump rebid after 1NT.
bool IsHumanJumpShift(int ref);

} // namespace kestrix
