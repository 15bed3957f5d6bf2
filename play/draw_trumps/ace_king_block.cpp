#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Entries to partner, ruffing suits and the ace-king block; to be built.
DrawStep PartnerEntriesRuffSuitsAceKing(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
