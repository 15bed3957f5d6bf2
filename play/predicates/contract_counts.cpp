#include "play/predicates/contract_counts.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 SideTricksWon(bool own)
{
    const i32 nsTricks = PlayCounts.TricksNS;
    const i32 ewTricks = CardsPlayedByCurSeat() - PlayCounts.TricksNS;
    return (IsNorthSouth(CurSeat) == own) ? nsTricks : ewTricks;
}

bool DefeatsContractWith(i32 n) { return IsSeat(CurSeat) && SideTricksWon(true) + n > 7 - ContractLevel(); }

// The sum is compared with the bare level, as the planned suit's count is
// read against it; East-West count 13 - TricksNS as their tricks here.
bool PlanSuitCountReachesLevel()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    const i32 l = PartnerSuitLenCounted(false);
    const i32 t = BidSeatTrumpLen();
    const i32 tricks = IsNorthSouth(CurSeat) ? PlayCounts.TricksNS : 13 - PlayCounts.TricksNS;
    return l + t + tricks >= ContractLevel();
}

bool LateAndSideLacksMaster() { return IsSeat(CurSeat) && CardsPlayedByCurSeat() >= 9 && !SideHasMasterCard(); }

} // namespace kestrix
