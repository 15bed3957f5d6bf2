#include "flow/start_play.h"

namespace kestrix {

// The play's rules come later: until then the deal ends after its auction.
void StartPlay() {}

} // namespace kestrix
