// The card of a defender who plays second to a trick: after the declarer's
// lead the dummy plays third with its cards in view and partner last, so
// the rules compare the defender's cards of the suit led with the card led
// and with the dummy's; a trick the dummy led goes to its own rules. A rule
// that decides leaves the card in CurSuit / CurCardIdx with Done set.
#pragma once

#include "core/state.h"

namespace kestrix {

// The defender's second-hand card (CurSeat = BidSeat = the defender,
// CurSuit = the suit led on entry). Undecided for the declarer's seat and
// when a rule set it hands over to leaves the card open.
void DefSecondCdRules(bool& Done);

namespace def_second {

// What every rule reads, taken once on entry.
struct Facts {
    i32 Partner = 0;
    i32 Dummy = 0;
    i32 N = 0;         // cards the defender has played this deal
    bool TAA = false;  // all trumps accounted for
    i32 T = 0;         // trumps, 0 in notrump
    TCallRec FirstBid; // the side's first bid
    i32 S = 0;         // the suit led

    i32 o(i32 k) const;             // the defender's k-th card of S, 0 when none
    i32 o(i32 suit, i32 k) const;
    i32 t(i32 k) const { return o(T, k); }
    i32 d(i32 k) const;             // the dummy's k-th card of S
    i32 d(i32 suit, i32 k) const;
    i32 dt(i32 k) const { return d(T, k); }
    i32 b(i32 k) const;             // the defender's dealt k-th card of S
    i32 b(i32 suit, i32 k) const;
    i32 l(i32 k) const;             // the k-th highest card of S played
    i32 lt(i32 k) const;
    i32 W() const;                  // the rank of the card now winning
    i32 WS() const;                 // its suit
    i32 Leader() const;             // the seat that led the trick
    bool NT() const { return !SuitContract; }
    bool SIsTrumps() const { return T != 0 && S == T; }
    bool BelowSlam() const;
    i32 LS() const;                 // the dummy's long suit at the start of play
    i32 Count() const;              // the cards of S in view: dummy, own, played
    bool LedAtTrickOne() const;     // the defender made the opening lead
};

extern Facts F;

// The cascade's commit steps.
void Top(bool& Done);
void Low(bool& Done);
void Slot(bool& Done, i32 k);

// The rules for a top card that is not the master over the dummy's honour,
// with the ruffs, discards and closing rules.
void BelowMasterRules(bool& Done);
// The defender's ruffs, discards and closing rules after them.
void BelowMasterLaterRules(bool& Done);

} // namespace def_second

} // namespace kestrix
