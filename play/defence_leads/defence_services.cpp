// The small tests of the defenders' lead rules that other play rules share.
#include "core/seats.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool DummyHoldsRank(i32 rank)
{
    const i32 d = DummySeat();
    if (rank == 0 || !IsSeat(d) || !IsSuit(CurSuit)) return false;
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[d][CurSuit][k].Rank == rank) return true;
    return false;
}

bool PartnerShowedOutOfTrumps() { return IsSuit(DealState.TrumpSuit) && PartnerShowedOut(DealState.TrumpSuit); }

} // namespace kestrix
