#include "play/predicates/closing_lead_services.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool HoldsTwoHonoursInCurSuit()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 honours = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (OwnTop(s, k) >= kJack) ++honours;
    if (honours < 2 || PlayedRankOf(s, 1) >= kJack) return false;
    if (!HoldsAtLeast(p, s, 2) && OppsDefeatWith(2, false)) return false;
    if (honours == 2 && HoldsExactly(p, s, 2) && RankOf(p, s, 2) >= kTen && HoldsAtLeast(CurSeat, s, 3)) return false;
    return true;
}

bool FindThreeCardMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 side = SideSuitLenOf(s);
        if (side != 3 || 13 - PlayedCountOf(s) - side != 2 || OppOutOfSuitOf(s)) continue;
        if (!HasMasterIn(s) && !PartnerHoldsMasterIn(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindThreeThreeJackHighSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(CurSeat, s, 3) || !HoldsExactly(p, s, 3)) continue;
        if (OwnTop(s, 1) < kJack || RankOf(p, s, 1) < kJack) continue;
        const i32 out[] = {kAce, kKing, kTen, kNine};
        bool allOut = true;
        for (i32 r : out) allOut = allOut && !RankAccountedForInSuit(s, r);
        if (!allOut) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
