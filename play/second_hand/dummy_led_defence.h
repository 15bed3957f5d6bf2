// The card of a defender who plays second to a trick the dummy led: the
// defender sits over the dummy, the declarer plays third and partner last.
// The rules compare the defender's cards of the suit led with the dummy's
// and with the cards played, and read the plans and the signals. A rule
// that decides leaves the card in CurSuit / CurCardIdx with Done set; a
// few rules end the routine undecided for the caller's closing rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The defender's card after the dummy's lead (CurSeat = the defender,
// CurSuit = the suit led on entry).
void DefSecondCdDummyRules(bool& Done);

// Discards the lowest card of the first suit (spades, hearts, clubs,
// diamonds) the defender holds other than ChosenSuit and, in a suit
// contract, other than trumps. Done stays clear when there is none.
void DiscardLowestOtherSuit(bool& Done);

namespace dummy_led {

// What every rule reads, taken once on entry.
struct Facts {
    i32 L = 0;        // the suit led
    i32 T = 0;        // trumps, 0 in notrump
    i32 Trick = 0;    // the trick number, 1..13
    i32 Dummy = 0;
    i32 Partner = 0;
    bool TAA = false; // all trumps accounted for
    i32 Led = 0;      // the rank of the card led

    i32 c(i32 k) const;   // the defender's k-th card of L, 0 when none
    i32 d(i32 k) const;   // the dummy's k-th card of L
    i32 pl(i32 k) const;  // the k-th highest card of L played
    i32 dealt(i32 suit, i32 k) const;  // the defender's dealt k-th card of suit
    i32 W() const;        // the rank of the card now winning
    bool NT() const { return T == 0; }
    bool Void() const { return c(1) == 0; }
    i32 Counted() const;  // the dummy's counted length of L
    i32 Held() const;     // the defender's length of L
    i32 Played() const;   // cards of L played
    bool TrumpsSafe() const;
};

extern Facts F;

// The declarer (the defender's left-hand opponent) made the opponents'
// first call; `inStrain` also asks that it was in the contract's strain.
bool DeclarerBidFirst(bool inStrain);

// The first rules: early tricks, the defenders' plan and the dummy's long
// suit. True when the routine is to return.
bool EarlyTrickRules(bool& Done);
// The later rules, ending in a low card of the suit led.
void LaterDummyLedRules(bool& Done);

} // namespace dummy_led

} // namespace kestrix
