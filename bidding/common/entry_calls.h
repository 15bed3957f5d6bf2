// The calls of the competitive rules that the first-call and overcall
// deciders make directly: the take-out double as the side's first action,
// the unusual notrump overcall, the Michaels record, the lead-directing
// doubles and the game level in the side's suit.
#pragma once

#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

// A take-out double as the side's first action: SideDblF, the intervener
// when partner is a passed hand and the right-hand opponent just passed,
// the side's take-out mark, the double, Done, and the seat as the bidder of
// the side's first-bid cell.
void MakeTakeoutDouble(bool& done);

// Notrump as a two-suited overcall at the level the auction asks for,
// recorded as the side's first bid with its alert.
void MakeUnusualNTOvercall();

// The Michaels cue bidder (and its alert); whether the other side made one;
// OtherMajor, the major the opponents have not bid last, is in core/sides.h.
void MarkMichaelsBid();
bool OppMadeMichaels();

// Doubles the contract as a lead-directing double of the side's last call.
void MakeLeadDirectingDouble(bool& done);

// A five-card suit the dummy's side bid, good enough to ask for: records
// the suit, the penalty mark, the alert and the defenders' plan suit.
bool FindLeadDirDouble();
// Keeps the lead-directing double only with an ace outside its suit;
// otherwise withdraws every mark of it.
bool KeepLeadDirDouble();

// NewLevel := game in the side's first-bid (or last-call) strain, or a pass
// when the contract is already past it.
void SetGameLevel(bool useFirstBid);

} // namespace kestrix
