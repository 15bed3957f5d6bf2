#include "play/third_hand/ace_jack_under_dummy_queen.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/partner_entries.h"

namespace kestrix {

bool AceJackUnderDummyQueen()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (RankOf(CurSeat, CurSuit, 1) != kAce || RankOf(CurSeat, CurSuit, 2) != kJack) return false;
    if (RankOf(PartnerOf(CurSeat), CurSuit, 1) != kQueen) return false;
    return FindPartnerEntry(false) && !OppsDefeatWith(1, false);
}

} // namespace kestrix
