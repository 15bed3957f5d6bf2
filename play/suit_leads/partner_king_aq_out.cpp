#include "play/suit_leads/partner_king_aq_out.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerKingAQOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat), s = CurSuit;
    if (RankOf(p, s, 1) != kKing || RankAccountedFor(kAce) || RankAccountedFor(kQueen)) return false;
    return RankOf(CurSeat, s, 2) >= kNine && RankOf(p, s, 2) >= kNine;
}

} // namespace kestrix
