#include "play/predicates/safe_from_ruff_and_defeat.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SafeFromRuffAndDefeat()
{
    if (OppsDefeatWith(1, false)) return false;
    if (!SuitContract || TrumpsAllAccounted()) return true;
    return PlayedCountOf(CurSuit) < 8 && !LhoShowedOutOfSuit();
}

} // namespace kestrix
