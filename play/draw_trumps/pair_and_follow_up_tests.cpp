#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The side suit of the pair the second half last found holds a sure winner of the side; CurSuit restored. To be built.
bool PairSideSuitHasWinner(TDrawTrumpFacts&) { return false; }

// At trick 2, a suit to follow up from the leader's void through partner's winner (FollowUpLead set when true). To be built.
bool FollowUpFromVoid(TDrawTrumpFacts&) { return false; }

} // namespace kestrix
