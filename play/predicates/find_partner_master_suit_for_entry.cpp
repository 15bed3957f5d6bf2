#include "play/predicates/find_partner_master_suit_for_entry.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerMasterSuitForEntry()
{
    if (!IsSeat(CurSeat)) return false;
    SavedSeat = CurSeat;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NotTheTrumpSuit(s)) continue;
        bool master = false;
        {
            CursorScope keep(CurSeat);
            CurSeat = partner;
            master = HasMasterCard();
        }
        if (master || RankOf(partner, s, 1) == kAce) {
            LeadPlan.DeclSeat = partner;
            LeadPlan.DeclSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
