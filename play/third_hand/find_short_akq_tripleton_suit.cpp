#include "play/third_hand/find_short_akq_tripleton_suit.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

bool HoldsExactlyAceKingQueen(i32 seat, i32 suit)
{
    return HoldsExactly(seat, suit, 3) && RankOf(seat, suit, 1) == kAce && RankOf(seat, suit, 2) == kKing &&
           RankOf(seat, suit, 3) == kQueen;
}

} // namespace

bool FindShortAKQTripletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || s == ShortWeakSuit) continue;
        if (!HoldsExactlyAceKingQueen(CurSeat, s) && !HoldsExactlyAceKingQueen(partner, s)) continue;
        if (CombinedSuitLenOf(s) >= 6) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
