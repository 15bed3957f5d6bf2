#include "play/predicates/find_partner_master_suit_not_bid.h"

#include "core/cursor_scope.h"
#include "core/vocabulary.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerMasterSuitNotBid()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec call{};
    FindSideBidHonourSuit(call);
    const i32 bid = LetterToSuit(call.Strain);
    const i32 self = CurSeat, partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == bid || !NotTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (HoldsExactly(self, s, 2) && RankOf(self, s, 1) == kKing && HoldsAtLeast(partner, s, 2) &&
            RankOf(partner, s, 1) == kAce)
            continue;
        bool partnerMaster = false;
        {
            CursorScope keep(CurSeat);
            CurSeat = partner;
            partnerMaster = HasMasterCard();
        }
        if ((HoldsAtLeast(self, s, 1) && partnerMaster) || RankOf(partner, s, 1) == kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
