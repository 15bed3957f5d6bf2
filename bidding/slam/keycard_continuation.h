// The answering seat's reply to the key-card asker's second call: the
// answer to the queen ask, the kings below the trump suit after 5NT, the
// queen shown with four or five key cards, and the raise to slam or the
// pass after the asker's sign-off.
#pragma once

#include "core/state.h"

namespace kestrix {

// done := false at entry; strain (and the level cell) hold the answer; done
// set means a pass is chosen (SlamConvUsedF and PassChosenF set).
void AnswerKeycardContinuation(bool& done, WideChar& strain);
// The answer to a queen ask: the next suit above the ask without the trump
// queen (and without a ten-card fit), else two steps up; records the answer
// in KeycardAnswer.
void AnswerQueenAsk(WideChar& strain);

} // namespace kestrix
