// The rule sets a slam sequence reaches at each stage of the side's slam
// digit: the asker's decision after the answer, the answers to the king
// asks, the asker's decision after them and the key-card follow-ups. Each
// takes the decider's flag and sets it when it made the call.
#pragma once

#include "core/state.h"

namespace kestrix {

// Stage '2': the asker's call after the answer to the second ask.
void SlamConvStep2Rules(bool& done);
// Stages '3' and '4' of a key-card sequence, and their twins after an
// inverted minor raise.
void Stage3Continue(bool& done);
void Stage4Continue(bool& done);
void MinorStage3Continue(bool& done);
void MinorStage4Continue(bool& done);
// The answers to the 5NT and the 5C king asks; each makes the call.
void BlackwoodKingReply();
void GerberKingReply();
// The second slam decider, and its twin after a minor-suit key-card answer:
// passWanted := false at entry; done set with the level cell and strain, or
// passWanted set, or neither.
void SlamStep2Decider(bool& done, bool& passWanted, WideChar& strain);
void MinorKeyCardDecider(bool& done, bool& passWanted, WideChar& strain);

} // namespace kestrix
