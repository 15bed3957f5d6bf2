#include "play/notrump/other_major_honour_under_dummy.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool OtherMajorHonourUnderDummy()
{
    const i32 d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(d)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LeadCard.Suit == kSpades ? kHearts : kSpades;
    const i32 s = CurSuit;
    if (!HoldsExactly(CurSeat, s, 3) || OwnRank(s, 1) < kQueen || OwnRank(s, 2) > kJack || OwnRank(s, 1) >= RankOf(d, s, 1))
        return false;
    if (!HoldsExactly(d, s, 3) || RankOf(d, s, 2) > kEight) return false;
    PlanSuits[1] = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    LeadPlan.DefMark = true;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
