#include "play/notrump/partner_ace_opp_qj_king_out.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerAceOppQJKingOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit, p = PartnerOf(CurSeat);
    return RankOf(p, s, 1) == kAce && RankOf(p, s, 2) != kKing && RankOf(CurSeat, s, 1) != kKing &&
           RankOf(CurSeat, s, 2) == kJack && PlayedRankOf(s, 1) != kKing;
}

} // namespace kestrix
