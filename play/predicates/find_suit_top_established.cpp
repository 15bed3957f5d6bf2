#include "play/predicates/find_suit_top_established.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindSuitTopEstablished(bool skipChosen)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (skipChosen && s == ChosenSuit) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top < kTen || top > kKing) continue;
        bool established = true;
        for (i32 r = top + 1; r <= kAce && established; ++r)
            established = RankPlayedIn(s, r) || RankOf(partner, s, 1) == r;
        if (!established) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
