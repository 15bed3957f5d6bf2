#include "play/lead_chains/partner_has_one_winner_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool HeldByPartner(i32 partner, i32 suit, i32 rank)
{
    for (i32 k = 1; k <= HeldCount(partner, suit); ++k)
        if (RankOf(partner, suit, k) == rank) return true;
    return false;
}

// CurSuit is the suit looked at.
bool PartnersTopWins(i32 partner)
{
    const i32 s = CurSuit;
    const i32 top = RankOf(partner, s, 1);
    if (top == kAce) return true;
    if (top < kTen || HeldCount(partner, s) < 2) return false;
    for (i32 r = top + 1; r <= kAce; ++r)
        if (!IsRankPlayed(r) && !HeldByPartner(partner, s, r)) return false;
    return true;
}

} // namespace

bool PartnerHasOneWinnerSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (PartnersTopWins(partner) && (!SuitContract || TrumpsAllAccounted() || !BothOppsOutOfSuit())) ++count;
    }
    CurSuit = CurrentTrick[1].Suit;
    return count == 1;
}

} // namespace kestrix
