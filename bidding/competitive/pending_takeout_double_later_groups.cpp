#include "bidding/competitive/takeout_double_decider_frame.h"

namespace kestrix {

// Stand-in until the modern answer's second block is built: decides nothing.
void ModernTkOutAnswerSecondBlock(TkOutDblFrame&) {}
// Stand-in until the traditional answers and raises after a double are built.
void TraditionalTkOutAnswers(TkOutDblFrame&) {}
// Stand-in until the general answers of the second and third turns are built.
void GeneralTkOutAnswers(TkOutDblFrame&) {}

} // namespace kestrix
