#include "play/notrump/find_nine_fit_jack_out_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool FindNineFitJackOutSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (SideSuitLen() != 9 || RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !RankAccountedFor(kNine)) continue;
        if (PartnerHeldCount(s) != 3 || PartnerRankOf(s, 2) < kQueen) continue;
        if (OwnRank(s, 5) != kSeven || OwnRank(s, 1) < kQueen || !NothingPlayedInSuit(s)) continue;
        if (!HasEntrySuitOutside(false)) continue;
        ChosenSuit = s;
        ChosenCardIdx = 5;
        PlanActiveF = true;
        PlanSuits[0] = s;
        PlanLeadF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
