// The working values of the continuation after the side's defence to an
// opposing 1NT, shared by its rule groups (one file per defence family).
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::nt_continuation {

struct Frame {
    TCallRec First, Last;  // the side's first bid and its last call
    WideChar OppSuit = ' ';  // the opponents' last suit, ' ' none
    i32 LastLen = -1;        // the hand's length in the suit of Last
    i32 Long = 0, LongLen = 0;
    WideChar LongL = 't';
    i32 Quality = 0;
    WideChar Entry = 'b';  // the strain the caller left
    bool* NoCall = nullptr;
    WideChar* Strain = nullptr;
};

// Small readings of the auction.
bool IsLast(const Frame& f, WideChar level, WideChar strain);

// The call steps.
void StandardFinish(Frame& f, WideChar strain, bool fixed = true);
// The advance routine answers; `save` keeps its bid as the last bid.
void Advance(Frame& f, bool save = true);
void SetNoCall(Frame& f);
// A call made once: MakeBid, the side's second bid, the saved last bid.
void MakeOnce(Frame& f, WideChar strain);

// The cheap major answer of the advancer: a strain with its level in
// Auction.NewLevel, or 'b'; may set NoCall instead.
WideChar CheapMajorAnswer(Frame& f);

// The groups of the later defences; each ends the continuation.
void BrozelGroup(Frame& f);
void DONTOrTransferGroup(Frame& f);
void CappellettiGroup(Frame& f);

} // namespace kestrix::nt_continuation
