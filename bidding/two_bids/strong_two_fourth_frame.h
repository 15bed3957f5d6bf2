// The values the responder's second call after a strong two reads on entry,
// and the ways its rules end, shared by its three rule blocks (the entry,
// contested and notrump rules; the support block; the other hands).
#pragma once

#include "bidding/two_bids/two_bid_helpers.h"
#include "core/state.h"
#include "bidding/common/reads.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix::two_bids {

struct TStrongFourth {
    i32 LS = 0, L = 0, Q = 0;
    WideChar LSL = 'b';
    TCallRec FB, SSB, LC, OFB;
    i32 Len = 0;            // the hand's length in partner's last-call strain
    WideChar Agreed = 'b';  // the side's agreed strain as read on entry
    WideChar Strain = 'b';  // the strain of the call the rules choose
    bool* Decided = nullptr;
};

extern TStrongFourth SF;

// Ways a rule ends; each returns true (the rule fired).
bool SfBid(WideChar level, WideChar strain);  // level 0: no level
bool SfPass();                                // the pass is made here
bool SfAskAces();
bool SfAgreeAndAsk(WideChar strain);
bool SfDouble();
bool BidSplinterSuit();

// Readings.
bool SfWaiting();          // a waiting answer
bool SfOppsHaveBid();      // the opponents' first bid has a level
WideChar SfCS();           // the contract's strain
i32 SfSpades();
i32 SfHearts();
bool SfLsMajor();
bool SfLsMinor();

// The blocks, each true when it ended the routine.
bool StrongFourthSupport();
bool StrongFourthOtherHands();

inline bool LastCallIs(WideChar level, WideChar strain) { return CallIs(SF.LC, level, strain); }

} // namespace kestrix::two_bids
