#include "play/notrump/find_ace_dealt_long_three_three_suit.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAceDealtLongThreeThreeSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtCountOf(s) < 4 || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) < kTen || PartnerTop(s, 1) < kTen)
            continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen)) continue;
        CurSuit = s;
        if (!PartnerSameLenInSuit()) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = true;
        return true;
    }
    return false;
}

} // namespace kestrix
