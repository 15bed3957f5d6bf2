#include "play/predicates/find_ace_or_queen_dealt_seven_fit_suit.h"

#include "play/predicates/holding_terms.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAceOrQueenDealtSevenFitSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) != 0 || CombinedSuitLenOf(s) != 7) continue;
        if (DealtRankOf(s, 2) >= kEight || RankOf(p, s, 2) >= kEight || DealtCountOf(s) > 3) continue;
        const bool ace = DealtRankOf(s, 1) == kAce && RankOf(p, s, 1) == kQueen;
        const bool queen = DealtRankOf(s, 1) == kQueen && RankOf(p, s, 1) == kAce;
        if (!ace && !queen) continue;
        ChosenSuit = s;
        PlanLeadF = true;
        // The ace with two small cards leads from partner's side, toward it.
        const bool fromPartner = ace && DealtCountOf(s) == 3;
        SetDeclarerLeadPlan(fromPartner ? p : CurSeat, s, true);
        return true;
    }
    return false;
}

} // namespace kestrix
