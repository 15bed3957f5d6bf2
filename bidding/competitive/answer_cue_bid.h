// The answer's cue bid of the opponents' last suit: a conventional bid,
// alerted by the manual when that alert is on, that marks the side's call
// and the side flag.
#pragma once

#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

inline void AnswerCueBid(AnswerDoubleFrame& f)
{
    ChooseAnswerBid(f, f.EnemySuit, '1');
    ConsultManualIfOn();
    SetSideCallFlag();
    SetSideFlag(true);
}

} // namespace kestrix
