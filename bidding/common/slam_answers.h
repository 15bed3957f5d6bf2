// The answers a side has given to a slam ask, kept for the deal: the
// key-card answer (its strain, the step above the ask, the answering
// seat), the answer to an ask in another suit, and the key cards an answer
// showed. Whether the side's slam convention has been used up is in the
// bidding memory.
#pragma once

#include "core/bid_memory.h"  // SlamConvUsedF, the side's slam convention used up
#include "core/state.h"

namespace kestrix {

struct TKeycardAnswerRec {
    WideChar Strain = ' ';
    i32 Step = -1;  // -1: no step (an answer the step table does not name)
    i32 Seat = 0;   // 0: no answer recorded
};
struct TAskAnswerRec {
    WideChar Strain = ' ';
    i32 Seat = 0;   // 0: no answer recorded
};

extern TKeycardAnswerRec KeycardAnswer;
extern TAskAnswerRec AskAnswer;
extern i32 KeycardsShown;  // 0, 1 or 2
// The step of the last key-card answer: 0 (none or three key cards), 1 (one
// or four), 2 (two or five), 5 (an answer at the six level); -1 none yet.
extern i32 KeycardStep;

// Part of the per-deal reset.
void ClearSlamAnswers();

} // namespace kestrix
