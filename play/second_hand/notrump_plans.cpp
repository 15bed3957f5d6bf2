#include "play/second_hand/notrump_plans.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {


// Partner's top card of a suit wins a trick by itself: every higher card
// has been played or is partner's own.
bool PartnerTopIsEntry(i32 p, i32 s)
{
    const i32 top = RankOf(p, s, 1);
    if (top < kJack) return false;
    for (i32 r = top + 1; r <= kAce; ++r)
        if (!RankPlayedIn(s, r) && !SeatHoldsRank(p, s, r)) return false;
    return true;
}

} // namespace

bool FindPartnerAQxSuit()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankOf(p, s, 2) != kQueen || RankOf(p, s, 3) == 0 || RankOf(p, s, 3) >= kTen) continue;
        if (RankOf(CurSeat, s, 1) == 0 || RankOf(CurSeat, s, 1) >= kTen || RankAccountedFor(kKing)) continue;
        const i32 len = CombinedSuitLen();
        if (len >= 7 && len <= 10) return true;
    }
    return false;
}

bool FindAKDoubletonOppositeJack()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(CurSeat, s, 2)) continue;
        if (RankOf(CurSeat, s, 1) != kAce || RankOf(CurSeat, s, 2) != kKing || RankOf(p, s, 2) != kJack) continue;
        CurSuit = s;
        if (PartnerShorterInSuit()) continue;
        bool entry = false;
        for (i32 t = 1; t <= 4 && !entry; ++t)
            if (t != s && NotTheTrumpSuit(t)) entry = PartnerTopIsEntry(p, t);
        if (entry) continue;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

bool PlanFinesseSuitNoPartnerEntry()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    const i32 led = CurSuit;
    ChosenSuit = led;
    CursorScope keep(CurSuit);
    if (FindPartnerEntry(true)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led || !HoldsAtLeast(p, s, 4) || RankOf(p, s, 4) < kSeven) continue;
        if (!HoldsExactly(CurSeat, s, 2) || RankOf(CurSeat, s, 2) < kSeven) continue;
        if (RankOf(p, s, 1) < kQueen || RankOf(CurSeat, s, 1) < kQueen) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = s;
        FinesseSuit = s;
        PlanLeadF = true;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
