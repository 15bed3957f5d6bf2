// The fourth hand's first rule set: the trick-one cases, the declarer's
// notrump hold-up in the opening-lead suit, the choice of the winning card
// and the low card, signal, ruff or discard when the seat does not win.
#pragma once

#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The fourth hand's card (CurSeat = BidSeat = the seat to play, CurSuit =
// the suit led). On return with Done set the card is in the cursors; with
// it clear the caller's own rules go on.
void DiscardRules(bool& Done);

// The declarer's hold-up at trick one: sets SecondHandCount and ducks or
// wins.
void HoldUpRules(bool& Done);

namespace fourth_hand {

// What every rule reads, taken once on entry.
struct Facts {
    i32 Dummy = 0;
    i32 T = 0;
    i32 N = 0;          // cards the seat has played this deal
    bool Def = false;
    i32 Partner = 0;
    bool TAA = false;
    i32 L = 0;          // the suit the rules examine: the suit led, or the suit chosen at trick twelve
    TCallRec FirstBid;  // the side's first bid

    i32 top(i32 seat, i32 suit, i32 k = 1) const;  // seat's k-th card of suit now held
    i32 c(i32 k) const { return top(CurSeat, L, k); }
    i32 p(i32 k) const { return top(Partner, L, k); }
    i32 W() const { return WinningCard.Rank; }
    bool PartnerWinning() const { return WinningCard.Seat == Partner; }
    bool TrickOne() const { return N == 0; }
    i32 LS() const { return DummyShape.LongSuit; }
    i32 C(i32 suit) const;
    i32 C() const { return C(L); }
};

extern Facts F;

// The seat to play is on the declaring side.
inline bool Declaring() { return !F.Def; }

// The choice of the winning card once the seat can beat the card now
// winning and partner is not winning.
void WinningCardRules(bool& Done);
// Following low, signals, ruffing and discarding.
void FollowLowRules(bool& Done);

} // namespace fourth_hand

} // namespace kestrix
