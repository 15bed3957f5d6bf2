// Small routines of the defence against an opposing 1NT: the preempt
// level of a long major, suit pickers for the continuation, the record
// fixes after the seat's own first bid is taken back, the late pass test,
// and the two steps of the continuation decider.
#pragma once

#include "core/state.h"

namespace kestrix {

// With two equal long suits: the first other five-card suit headed by the
// jack or better above their last suit, else the higher equal suit when it
// qualifies; 'b' otherwise.
WideChar TwoSuiterSuitAboveOpp();
// The first four-card suit that is not the opponents' (the suit their
// transfer shows while one is pending or done); 'b' when none.
WideChar FourCardSuitOutsideTheirs();
// After the seat's own first bid was taken back: the side's first-bid cell
// and last suit blanked, the opponents' first bid back as the contract.
void RestoreOppFirstBid();
void SetLastCallerFromLastBid();
// The late-auction decider passes for these 1NT defences.
void Def1NTLatePassCheck(bool& passNow);

// The values of the continuation decider that its two steps read and write.
struct TDefContinuation {
    WideChar PartnerStrain = 'b';  // the strain of partner's last call
    i32 Support = 0;               // this seat's length in it
    i32 Longest = 0;
    i32 LongestLen = 0;
    WideChar LongestLetter = 'b';
    WideChar Strain = 'b';
    bool PassNow = false;
    bool Decided = false;
};

// A major answer to partner's two-level call; 'b' when none.
WideChar MajorAnswerToPartner(TDefContinuation& c);
// Short in partner's 2C, 2D or 2H: a pass, a redouble, a long major or the
// next suit up.
void ShortInPartnersTwoBid(TDefContinuation& c, WideChar nextStrain);

} // namespace kestrix
