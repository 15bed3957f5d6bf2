#include "play/predicates/partner_tenace_finesse_suit.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool PartnerTenaceFinesseSuit(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    const i32 top = PartnerTop(suit, 1), second = PartnerTop(suit, 2);
    if (!PartnerTopIsWinner(false) || second == 0 || second != top - 2 || RankAccountedFor(top - 1)) return false;
    const i32 low = OwnRank(suit, OwnLowestSlot(suit));
    if (low == 0 || low >= kTen || !RhoOutOfSuit()) return false;
    FinesseSuit = suit;
    return true;
}

} // namespace kestrix
