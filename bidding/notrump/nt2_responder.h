// The responder's rules over partner's 2NT (NT2ResponderRules), shared by
// their two files: the working values of one call, the notation helpers and
// the rule groups in their order.
#pragma once

#include "core/state.h"
#include "core/conventions.h"
#include "bidding/common/reads.h"

namespace kestrix::nt2 {

struct TNT2 {
    bool Decided = false;   // a rule has settled the call
    bool Ended = false;     // the seat has passed at once: nothing more
    bool TrapPassed = false; // the penalty step passed: only the record is left
    WideChar Strain = 'b';  // the strain the closing step bids
    i32 Case = 0;           // handed to the double deciders
    i32 Longest = 0;        // the strictly longest suit, 0 when shared
    i32 LongestLen = 0;
    i32 AgreedNum = -1;     // the side's agreed suit, -1 none
    TCallRec Last, OppFirst;
};
extern TNT2 N;

bool StrongTwos();
bool WeakTwos();
bool LowRange();
bool OppNoBid();       // the opponents' first bid has no bidder
bool OppLevelBlank();  // ... no level
bool NoSavedCall();
WideChar LongestLetter();
void Bid(WideChar level, WideChar strain);
void BidStrain(WideChar strain);
void PassAtOnce();
void AskForAces();
void AskWithGerber();
void TransferMarks();
// A ranked threshold by the two-bid keys: `strong` under strong twos, `low`
// with a low range without Benjamin, `high` with 16-18 or Benjamin.
bool ByTwoBids(i32 x, i32 strong, i32 low, i32 high);

// Rules in their order; each group stops at the first rule that decides.
void FirstRules();            // penalty doubles, slams on shape, Stayman, transfers
void TransferRebidRules();    // after a completed transfer
void MajorAndSlamRules();     // majors, interference, notrump slams
void LongSuitAndClosingRules();

} // namespace kestrix::nt2
