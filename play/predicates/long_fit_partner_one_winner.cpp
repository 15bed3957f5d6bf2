#include "play/predicates/long_fit_partner_one_winner.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

bool FreshOrPartnersCardOnly(i32 s, i32 p)
{
    if (PlayedRankOf(s, 1) == 0) return true;
    if (PlayedRankOf(s, 2) != 0) return false;
    // The one card gone is partner's when it was partner's first card there.
    for (i32 t = 1; t <= 13; ++t)
        for (i32 k = 1; k <= 4; ++k) {
            const TCardRec& c = AllTricks.Tricks[t][k];
            if (c.Suit == s && c.Rank != 0) return c.Seat == p;
        }
    return false;
}

} // namespace

bool LongFitPartnerOneWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!FreshOrPartnersCardOnly(s, p) || CombinedSuitLenOf(s) <= 7 || !HoldsAtLeast(CurSeat, s, 3) ||
            !HoldsAtLeast(p, s, 3) || RankOf(CurSeat, s, 1) >= kQueen)
            continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        if (PartnerHasTwoTopWinnersInChosenSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
