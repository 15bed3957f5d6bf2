#include "play/notrump/dummy_winners_make_contract.h"

namespace kestrix {

// Stand-in until dummy's winner count for the declaring side's plan is built; never holds.
bool DummyWinnersMakeContract() { return false; }

} // namespace kestrix
