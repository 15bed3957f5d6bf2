// The meaning of the user's finished call for the computer's later bidding
// and for the alert box. The call is never changed or refused here: it has
// been checked and recorded; only the side's bidding state, the askers and
// the alert flags are written.
#pragma once

#include "core/state.h"

namespace kestrix {

// What the rules on the user's call compare with: the side's calls as they
// stood when the interpretation began (later rules may change the live
// values, they read these copies).
struct UserCallView {
    TCallRec B1, B2, B3, B4, B5;  // the side's first to fifth bids
    TCallRec O1;                  // the opponents' first bid
    TCallRec LC;                  // the side's last call (the user's own after a bid)
    WideChar Agreed = 'b';        // the side's agreed strain, 'b' none
    WideChar Stage = ' ';         // the side's slam-convention stage, ' ' none
    bool CueBid = false;          // the side's cue-bid flag
    bool JumpShifted = false;     // the user has jump-shifted
    bool SideFlag = false;        // the side flag
    bool Jump = false;            // a jump rule of this run fired
};

// The view of the call being interpreted (valid while ProcessHumanCall runs).
const UserCallView& CurrentUserCallView();
// Takes that view of the side's calls (ProcessHumanCall's first step).
void TakeUserCallView();

// Interprets the user's call just recorded; never changes the call.
void ProcessHumanCall();
// The user's call as the side's first bid or double: overcalls, defences,
// two-bids, pre-empts.
void InterpretHumanCall1();
// The user's call in the side's second round.
void InterpretHumanCall2();
// Clears the play memory, the trick state and the slam and alert state of
// the deal before its play is replayed.
void ResetPlayForReplay();

} // namespace kestrix
