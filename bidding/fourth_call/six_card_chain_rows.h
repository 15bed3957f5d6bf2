// Run D's six-card chain of the continuation, for a hand with six or more
// cards in the suit of the side's second bid: its row groups in order, each
// true when one of its rows fired, and the small reads they share.
#pragma once

#include "bidding/fourth_call/continuation_calls.h"
#include "core/sides.h"

namespace kestrix::fourth_call::continuation {

// Partner's two-level rebid above his first suit, the rebids and jumps in
// the long suit, the fourth suit, the two-suiters and the passes over
// their competition.
bool SixCardFirstRows(Frame& f);
// The long suits over 1NT, the two-over-one continuations, the new suits,
// preferences, penalty doubles, slams and splinters, up to the passes over
// their Michaels cue bid.
bool SixCardMiddleRows(Frame& f);
// From here a row that names only a level bids the suit of the side's
// second bid: notrump and fourth-suit rows, the guard above the four level,
// the levels of the rebid, the passes, and the last default.
bool SixCardLateRows(Frame& f);

inline bool FirstIsLast(const Frame& f) { return f.First.Strain == f.Last.Strain; }
inline WideChar ContractBy() { return CurrentContract().By; }
inline i32 LongScore(const Frame& f) { return LongSuitScore(f.LongLen); }
inline bool PassWish(Frame& f) { return WantPass(f); }
// A row that names a call and agrees its strain.
inline bool ChooseAgreed(Frame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return Choose(f, level, strain);
}
inline TCallRec OppSecond()
{
    TCallRec c = kEmptyCall;
    OppSecondBid(c);
    return c;
}

} // namespace kestrix::fourth_call::continuation
