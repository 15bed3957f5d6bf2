#include "play/predicates/cascade_lead_services.h"

#include <algorithm>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

i32 PartnerOfLeader() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
bool SideHoldsMaster(i32 s) { return HasMasterIn(s) || PartnerHasMasterIn(s); }

} // namespace

bool FindOppSuitLeaderCanRuff()
{
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit, p = PartnerOfLeader();
    if (!IsSeat(p) || !IsSuit(t) || !HoldsAtLeast(CurSeat, t, 1)) return false;
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    for (const TCallRec* bid : {&first, &second}) {
        const i32 s = LetterToSuit(bid->Strain);
        if (!IsSuit(s) || s == t || PlayedRankOf(s, 8) != 0 || SideHoldsMaster(s)) continue;
        if (!HoldsAtLeast(p, s, 1) || HoldsAtLeast(CurSeat, s, 1)) continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = p;
        LeadPlan.DeclMark = true;
        return true;
    }
    return false;
}

bool FindSingletonToPartnerLength()
{
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit, p = PartnerOfLeader();
    if (!IsSeat(p) || SideTrumpLen < 8 || BidSeatTrumpLen() <= PartnerTrumpCount()) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !HoldsExactly(CurSeat, s, 1) || RankAccountedForInSuit(s, kAce)) continue;
        if (!HoldsAtLeast(p, s, 5) || RankOf(p, s, 4) < kNine) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool SideHoldsTopThreeTrumps()
{
    const i32 t = DealState.TrumpSuit, p = PartnerOfLeader();
    if (!IsSuit(t) || !IsSeat(p)) return false;
    const auto within = [&](i32 rank, i32 slots) {
        for (i32 k = 1; k <= slots; ++k)
            if (RankOf(CurSeat, t, k) == rank || RankOf(p, t, k) == rank) return true;
        return false;
    };
    return within(kAce, 1) && within(kKing, 2) && within(kQueen, 3);
}

bool LongSuitTricksMakeContract()
{
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit, p = PartnerOfLeader();
    if (!IsSeat(p)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (s == t || !IsCurSuitSideLong() || !HoldsAtLeast(CurSeat, s, 1) || !SideDealtTopHonours(s, false)) continue;
        i32 n = std::max(HeldCount(CurSeat, s), HeldCount(p, s));
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && SideHoldsMaster(o)) ++n;
        return MakesContractWith(n);
    }
    return false;
}

} // namespace kestrix
