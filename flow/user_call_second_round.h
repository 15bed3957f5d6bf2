// The user's call in the side's second round, read in two rule files on one
// snapshot: the asks, intervention, passes and doubles, splinters, Drury,
// raises and the competitive follow-ups in the first; the responses to
// partner's notrump and the closing rules in the second. For the flow's own
// rule files only.
#pragma once

#include "core/state.h"

namespace kestrix::secondround {

// What the rules read, taken once on entry.
struct Snapshot {
    TCallRec X;       // the user's call
    TCallRec F, O;    // the side's and the opponents' first bids
    TCallRec B2, B3;  // the side's second and third bids
    TCallRec L;       // the side's last call
    WideChar A = 'b'; // the agreed strain
    WideChar St = ' ';
    i32 Hcp = 0;      // the user's high-card points
};

const Snapshot& Snap();

// The notrump responses and the closing rules.
void ReadNotrumpResponsesAndClose();

} // namespace kestrix::secondround
