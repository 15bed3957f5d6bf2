// Two calls the round-four rule groups make in the same way: the ace ask
// and the cue bid of the next ace control, each closed like any bid.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

// The asking call the slam service chooses, made.
inline bool AskForAces(Round4Frame& f)
{
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

// The cue bid of the next ace (or void) control, made and marked; false,
// with nothing made, when there is none.
inline bool CueNextAceControl(Round4Frame& f)
{
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue)) return false;
    f.BidKept(cue);
    MarkSideCueBid();
    return true;
}

} // namespace kestrix::late_rounds
