// The working values of one run of the second call's completion, shared by
// its rule groups.
#pragma once

#include "core/state.h"

namespace kestrix {

struct CompletionFrame {
    i32 StopperCount = 0;
    i32 Len = -1;  // the bidder's length in the suit of the side's last call
    bool Done = false;
    bool ContF9 = false;
    bool OwnLevel = false;
    bool PreemptRulesNoCall = false;
    bool NTOvercallAnswer = false;
    bool RaiseMade = false;
    WideChar Strain = 'b';
    WideChar OppLastSuitCh = ' ';
    TCallRec SideFirst{}, SideLast{}, OppLast{}, OppFirst{};
    i32 LongSuitNo = 0, LongSuitLen = 0;
    WideChar LongSuitCh = 't';
    bool ResponsePass = false;
    bool Ended = false;  // the call is made: no commit
};

// The seat passes (and becomes a passed hand when this is its first pass
// and it did not make the side's first bid).
void RecordPassCall(const CompletionFrame& f);
// The competitive rule groups that run before the commit.
void CompletionRuleGroups(CompletionFrame& f);

} // namespace kestrix
