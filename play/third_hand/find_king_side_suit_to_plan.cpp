#include "play/third_hand/find_king_side_suit_to_plan.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// Every side suit but `kingSuit` is safe: CurSeat's master, a void, or the
// partner's sure winner.
bool OtherSideSuitsSafe(i32 kingSuit)
{
    const i32 trump = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == trump || s == kingSuit) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) == 0 || HasMasterCard() || PartnerTopIsWinner(false)) continue;
        return false;
    }
    return true;
}

} // namespace

bool FindKingSideSuitToPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 trump = DealState.TrumpSuit;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == trump) continue;
        CurSuit = s;
        if (IsCurSuitSideLong()) continue;
        if (RankOf(CurSeat, s, 2) != kKing || RankOf(CurSeat, s, 3) < kTen || RankOf(CurSeat, s, 4) == 0) continue;
        if (HeldCount(partner, s) != 0 || PlayedCountOf(s) < 6 || OppOutOfSuitOf(s)) continue;
        if (!OtherSideSuitsSafe(s)) continue;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
