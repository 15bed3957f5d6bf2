#include "play/predicates/nt_slam_suit_marked.h"

#include "play/predicates/play_analyses.h"

namespace kestrix {

bool NTSlamSuitMarked() { return IsSuit(CurSuit) && NTSlamSuitMark(CurSuit); }

} // namespace kestrix
