#include "play/predicates/late_trick_no_master.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool LateTrickNoMaster() { return IsSeat(CurSeat) && IsSuit(CurSuit) && CardsPlayedByCurSeat() >= 9 && !SideHasMasterCard(); }

} // namespace kestrix
