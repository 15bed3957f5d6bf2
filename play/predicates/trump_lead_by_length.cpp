#include "play/predicates/trump_lead_by_length.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

void TrumpLeadByLengthRules(bool& Done)
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat) || OwnRank(t, 1) == 0) return;
    const i32 p = CurPartner(), mine = HeldCount(CurSeat, t);
    i32 slot = 0;
    if (RankPlayedIn(t, kKing) && RankPlayedIn(t, kQueen) && HasMasterIn(t)) slot = 1;
    else if (RankOf(p, t, 1) > OwnRank(t, 1)) slot = mine;
    else if (OwnRank(t, 1) == kQueen && OwnRank(t, 2) == kJack) slot = 1;
    else if (mine <= HeldCount(p, t)) slot = 1;
    if (slot == 0) return;
    ChosenSuit = t;
    ChosenCardIdx = slot;
    Done = true;
}

} // namespace kestrix
