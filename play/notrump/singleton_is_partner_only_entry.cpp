#include "play/notrump/singleton_is_partner_only_entry.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SingletonIsPartnerOnlyEntry()
{
    const bool trumpsKnown = TrumpsAllAccounted();
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(CurSeat, s, 1) || !PartnerHoldsAtLeast(s, 2)) continue;
        CurSuit = s;
        if (!trumpsKnown && OppOutOfCurSuit()) continue;
        const i32 own = OwnRank(s, 1), his = PartnerTop(s, 1);
        const bool touching = his == own + 1 || his == own - 1;
        if (!HasMasterCard() && !(touching && PartnerTopIsWinner(false))) continue;
        ChosenSuit = s;
        const bool entry = FindPartnerEntry(true);
        // The entry search moves ChosenSuit: it stays on the singleton tried.
        ChosenSuit = s;
        if (!entry) return true;
    }
    return false;
}

} // namespace kestrix
