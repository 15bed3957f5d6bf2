#include "play/notrump/find_suit_partner_king_under_ace.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSuitPartnerKingUnderAce()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == OpeningLd.Suit || PlayedAtLeast(s, 5)) continue;
        const TCardRec& ace = PlayedCards[s][1];
        const TCardRec& king = PlayedCards[s][2];
        if (ace.Rank != kAce || ace.Seat == CurSeat || ace.Seat == partner) continue;
        if (king.Rank != kKing || king.Seat != partner) continue;
        if (RankOf(d, s, 1) >= kJack || CountedLenRef(s) + OwnHeld(s) < 5) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
