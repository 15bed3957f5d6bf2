#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The last two blocks before the hand-over: low toward partner's higher card and the like; to be built.
DrawStep LowTowardPartnerLastBlocks(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
