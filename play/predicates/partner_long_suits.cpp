#include "play/predicates/partner_long_suits.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

namespace {

bool AKQOnTop(i32 seat, i32 s)
{
    return RankOf(seat, s, 1) == kAce && RankOf(seat, s, 2) == kKing && RankOf(seat, s, 3) == kQueen;
}

} // namespace

bool FindPartnerAKQLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(CurSeat, s, 3)) continue;
        if (!HoldsAtLeast(p, s, 6) || !AKQOnTop(p, s) || CombinedSuitLen() < 9) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PlanPartnerAKQLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 led = CurSuit;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || !HoldsAtLeast(p, s, 5) || !AKQOnTop(p, s) || RankOf(p, s, 4) < kEight)
            continue;
        bool winnerElsewhere = false;
        for (i32 t = 1; t <= 4 && !winnerElsewhere; ++t) {
            if (t == s || t == led) continue;
            CurSuit = t;
            winnerElsewhere = PartnerTopIsWinner(false);
        }
        if (winnerElsewhere) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        LeadPlan.DeclSeat = p;
        LeadPlan.DeclSuit = s;
        found = true;
    }
    return found;
}

bool PlanFinesseAKNineSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 led = CurSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led) continue;
        CurSuit = s;
        if (CombinedSuitLen() != 7 || !HoldsExactly(p, s, 3) || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kKing)
            continue;
        if (RankOf(p, s, 3) < kNine || RankOf(CurSeat, s, 1) < kNine) continue;
        if (RankAccountedFor(kQueen) || RankAccountedFor(kJack)) continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = true;
        PlanLeadF = true;
        FinesseSuit = s;
        return true;
    }
    return false;
}

bool TopSequenceUnderKingOut()
{
    const i32 top = RankOf(CurSeat, CurSuit, 1), second = RankOf(CurSeat, CurSuit, 2);
    if (top == kJack && second == kTen) return !RankAccountedFor(kKing) && !RankAccountedFor(kQueen);
    return top == kQueen && second >= kTen && !RankAccountedFor(kKing);
}

} // namespace kestrix
