#include "play/notrump/find_partner_run_makes_contract.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerRunMakesContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (PlayedPlusSideLen() < 12 || !PartnerTopIsWinner(false)) continue;
        if (!MakesContractWith(PartnerSuitLenCounted(false) + 1)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
