#include "play/predicates/long_trump_plan_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool CanDrawOppTrumpsByTops()
{
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 p = PartnerOf(CurSeat);
    const i32 side = HeldCount(CurSeat, t) + HeldCount(p, t);
    const i32 out = 13 - side - PlayedCountOf(t);
    if (out < 1 || side < out) return false;
    const bool master = HasMasterCard();
    const bool partnerWins = PartnerTopIsWinner(false);
    switch (out) {
    case 1:
        return true;
    case 2:
        return (master && (HasTwoTopWinners() || partnerWins)) || (partnerWins && PartnerTopTwoAreWinners());
    case 3: {
        const i32 second = RankOf(p, t, 2), third = RankOf(p, t, 3);
        return (master && HasTwoTopWinners() && partnerWins) || HasThreeTopWinners()
            || (partnerWins && PartnerTopTwoAreWinners() && third != 0 && third == second - 1);
    }
    default:
        return false;
    }
}

bool SideHoldsTrumpAKQ()
{
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 k = 1; k <= 3; ++k) {
        if (RankOf(CurSeat, t, k) >= kQueen) ++n;
        if (RankOf(p, t, k) >= kQueen) ++n;
    }
    return n == 3;
}

bool FindPartnerBareHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (!HoldsExactly(p, s, 1) || RankOf(p, s, 1) < kKing) continue;
        if (!HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 1) < kKing || RankOf(CurSeat, s, 2) >= kJack) continue;
        if (CombinedSuitLenOf(s) > 6 || SideDealtTopHonours(s, false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
