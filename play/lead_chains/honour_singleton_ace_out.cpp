#include "play/lead_chains/honour_singleton_ace_out.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindHonourSingletonAceOut()
{
    CursorScope keep(CurSuit);
    const i32 p = PartnerSeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || RankAccountedForInSuit(s, kAce) || CombinedSuitLenOf(s) >= 6) continue;
        if (!HoldsExactly(CurSeat, s, 1) || RankOf(CurSeat, s, 1) < kTen) continue;
        if (RankOf(p, s, 1) < kTen || RankOf(p, s, 3) < kTen || RankOf(p, s, 4) < kEight) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
