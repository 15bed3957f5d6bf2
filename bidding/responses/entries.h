// The partnership's second call: responder's first call, the advancer's
// answer to partner's overcall or double, and the opener's second call
// after partner passed.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// Makes the call (a bid in Strain, a pass with PassChosenF, a double), or
// returns without one where its rules say so.
void AnswerOvercall(WideChar& strain);

// Chooses the strain (done := true), or a pass (PassChosenF), or leaves the
// decision to the caller (done and strain untouched). Sets the level only
// for a jump. The caller points CurSuit at the side's last-call suit first.
void ResponderFirstCall(bool& done, WideChar& strain);

void SecondCallDecider();


// Clubs when the opponents' last suit is clubs, else diamonds, into `suit`;
// returns the major to show: hearts over their spades, else spades.
i32 PickMinorByOppSuit(i32& suit);

// Bids, at the level the call under construction holds, notrump without
// five cards of the side's agreed suit and without a suit of seven cards
// or more; else the agreed strain.
void BidAgreedSuitOrNT();

// Answers partner's bid after the opponents' preempt or at the three
// level or higher; makes the call.
void AnswerPartnerBid();

// The strain of the cheapest cue bid below game in the agreed suit that
// shows second-round control (the king on top, or at most one card) of a
// suit other than the agreed one and the side's last-call strain; 'b' when
// none.
WideChar SecondRoundCueBid();

// Suits headed by a card of `rank` outside the suit of partner's last call
// (13: aces; 12: kings, first or second card). No suit is excluded when
// partner did not make the side's last call.
i32 CountHonoursOutsidePartnerSuit(i32 rank);

} // namespace kestrix
