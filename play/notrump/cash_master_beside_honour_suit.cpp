#include "play/notrump/cash_master_beside_honour_suit.h"

#include "play/predicates/notrump_winner_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool CashMasterBesideHonourSuit(bool& Done)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit, SavedSeat);
    SavedSeat = CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HonoursSplitInCurSuit()) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (t == s) continue;
            CurSuit = t;
            if (!SideHasMasterCard()) continue;
            ChosenSuit = t;
            if (RankOf(p, t, 1) > OwnRank(t, 1) && ChooseLowOrTopCd() != 0) {
                Done = true;
            } else if (ChooseTopCard(true) != 0) {
                Done = true;
            } else if (MakesContractWith(1) && FindPartnerEntry(false)) {
                CurSuit = ChosenSuit;
                if (ChooseLowOrTopCd() != 0) Done = true;
            }
            return true;
        }
    }
    return false;
}

} // namespace kestrix
