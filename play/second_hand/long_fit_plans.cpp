#include "play/second_hand/long_fit_plans.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindLongFitMissingAceJack()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() < 9 || RankAccountedFor(kAce) || RankAccountedFor(kJack)) continue;
        if (!RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) continue;
        const i32 mine2 = RankOf(CurSeat, s, 2), his2 = RankOf(p, s, 2);
        if (!(mine2 == kTen || (mine2 == kNine && his2 == kTen))) continue;
        if (his2 < kEight || RankOf(CurSeat, s, 3) < kNine) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PlanLongSuitNoOutsideEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    if (!LongSideSuitMissingAce()) return false;
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || !HoldsAtLeast(p, c, 5) || DealtRankOf(c, 2) == 0) return false;
    CurSuit = c;
    if (PartnerEntryOutsideSuit(false)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
