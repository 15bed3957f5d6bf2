#include "play/predicates/partner_aj_ten_split_finesse.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerAJTenSplitFinesse()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat), s = CurSuit;
    if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 1) != kAce) return false;
    const i32 second = RankOf(p, s, 2), own = RankOf(CurSeat, s, 1);
    if (!((second == kJack && own == kTen) || (second == kTen && own == kJack))) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    FinesseSuit = s;
    LdToPartnerF = true;
    return true;
}

} // namespace kestrix
