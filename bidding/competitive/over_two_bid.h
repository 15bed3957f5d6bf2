// The call over an opposing two-level opening (CallOverOppTwoBid, declared
// with the other competitive deciders): the values its rule chains share
// and the chains over a strong two-bid and the suit actions over a weak two.
#pragma once

#include "core/state.h"

namespace kestrix::twobid {

struct TValues {
    bool* Done = nullptr;
    WideChar* Strain = nullptr;
    i32 L = 0, N = 0;
    WideChar LS = 'b';
    i32 Q = 0;
    bool V = false;
    WideChar T = '0';
    WideChar TS = '0';
    i32 LTC = 0;
    WideChar O = ' ';     // their opening's strain
    i32 Their = 0;        // its suit number
    bool NoSecond = true;
};
extern TValues W;

void Decide(WideChar level, WideChar strain);  // a bid: level (0 leaves it), strain, Done
void TakeoutDouble();
void PenaltyDouble();
void Jump();                                   // the jump-shift mark of the strain

// The chain over a strong two-bid (or the strong 2C of a weak-two system).
void OverStrongTwo();
// The suit actions that close the chain over a weak two-bid.
void WeakTwoSuitActions();

} // namespace kestrix::twobid
