#include "play/lead_chains/lead_to_partner_honour_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool PartnerAceWhereTheLeaderIsVoid(i32 p)
{
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(p, s, 1) == kAce && RankOf(CurSeat, s, 1) == 0) return true;
    return false;
}

// The leader's card in the suit toward partner's honours, 0 when none.
i32 CardTowardPartner(i32 s, i32 p)
{
    const i32 c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2), p1 = RankOf(p, s, 1);
    const i32 mine = HeldCount(CurSeat, s), theirs = HeldCount(p, s);
    if (c1 >= kQueen && mine <= 2 && theirs == mine) {
        CurSuit = s;
        if (IsCurSuitSideLong() || ChosenSuitTopFourMark()) return 0;
    }
    if (c1 == kKing && p1 == kQueen && theirs > mine && !RankPlayedIn(s, kAce)) {
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return 1;
    }
    if (p1 == kAce) {
        CurSuit = s;
        return ChooseLowOrTopCd() != 0 ? ChosenCardIdx : 0;
    }
    // Low toward partner's honour over the leader's second honour: the
    // leader's lowest card.
    if ((p1 == kJack && c2 == kQueen) || (p1 == kQueen && c2 == kJack) || (p1 == kKing && c2 >= kTen)) return mine;
    return 0;
}

} // namespace

bool LeadToPartnerHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (!PartnerAceWhereTheLeaderIsVoid(p)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        const bool aceOpposite = RankOf(p, s, 1) == kAce && RankOf(CurSeat, s, 1) != 0;
        const bool honours = RankOf(p, s, 1) >= kTen && RankOf(CurSeat, s, 2) >= kTen;
        if (!aceOpposite && !honours) continue;
        ChosenSuit = s;
        const i32 slot = CardTowardPartner(s, p);
        if (slot < 1) continue;
        ChosenSuit = s;
        ChosenCardIdx = slot;
        return true;
    }
    return false;
}

} // namespace kestrix
