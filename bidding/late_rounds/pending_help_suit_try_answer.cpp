#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until the help-suit game-try answer is built: no strain yet.
WideChar HelpSuitTryAnswer() { return 'b'; }

} // namespace kestrix
