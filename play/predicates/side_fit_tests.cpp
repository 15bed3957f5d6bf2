#include "play/predicates/side_fit_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool FindSixCardFitPartnerWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PlayedCountOf(s) != 0 || CombinedSuitLenOf(s) != 6) continue;
        if (!HoldsAtLeast(CurSeat, s, 3) || !HoldsAtLeast(partner, s, 3)) continue;
        if (!PartnerTopIsWinner(false) || HasTwoTopWinners() || PartnerTopTwoAreWinners()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasLongSuitSource()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 led = CurSuit;
    const i32 n = CombinedSuitLenOf(led);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        const i32 third = RankOf(CurSeat, s, 3), comb = CombinedSuitLenOf(s);
        if (third == kQueen && !HoldsAtLeast(partner, s, 2) && comb >= 7 && n <= 6) return true;
        if (third >= kJack && !HoldsAtLeast(partner, s, 3) && RankOf(partner, s, 1) >= kJack && comb >= 6 && n <= 4)
            return true;
    }
    return false;
}

bool TrumpsSolidLongSuitNoMaster()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!SideDealtTopHonours(t, false) || !RankAccountedFor(kJack)) return false;
    const i32 ls = DummyShape.LongSuit;
    if (!IsSuit(ls) || ls == t || HoldsAtLeast(PartnerOf(CurSeat), ls, 1)) return false;
    CurSuit = ls;
    return !HasMasterCard();
}

} // namespace kestrix
