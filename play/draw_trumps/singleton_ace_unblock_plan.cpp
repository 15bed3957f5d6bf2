#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A two-suit unblocking plan: a singleton ace in one hand of a suit the other
// hand holds six or more of, headed by the queen or better, and A-Q-x of a
// second suit in the hand with the ace opposite one or two low cards. Only
// once an opponent is out of trumps: the left-hand one first (partner holds
// the singleton ace), else the right-hand one (the leader does). Every
// matching pair writes the plan, so the last pair in scan order stands.
bool SingletonAceUnblockPlan()
{
    const i32 p = CurPartner();
    const bool lho = LhoOutOfTrumps();
    if (!lho && !RhoOutOfTrumps()) return false;
    // ace: the hand with the singleton ace and A-Q-x; other: the long hand.
    const i32 ace = lho ? p : CurSeat;
    const i32 other = lho ? CurSeat : p;
    auto longOf = [&](i32 s, i32 k) { return lho ? DealtRankOf(s, k) : RankOf(other, s, k); };
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (!HoldsExactly(ace, s, 1) || RankOf(ace, s, 1) != kAce || !NothingPlayedInSuit(s)) continue;
        if (longOf(s, 6) == 0 || longOf(s, 1) < kQueen) continue;
        for (i32 d = 1; d <= 4; ++d) {
            if (d == s || IsTheTrumpSuit(d)) continue;
            if (PlayedRankOf(d, lho ? 2 : 1) != 0) continue;
            if (!HoldsExactly(ace, d, 3) || RankOf(ace, d, 1) != kAce || RankOf(ace, d, 2) != kQueen) continue;
            if (!HoldsAtLeast(other, d, 1) || HoldsAtLeast(other, d, 3) || RankOf(other, d, 1) >= kJack) continue;
            ChosenSuit = s;
            LeadPlan.DeclSeat = ace;
            LeadPlan.DeclSuit = d;
            PlanSuits[0] = d;
            PlanActiveF = true;
            PlanHoldF = false;
            any = true;
        }
    }
    return any;
}

} // namespace kestrix
