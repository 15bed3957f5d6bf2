#include "play/predicates/ruff_suit_finesse_and_cash_finders.h"

#include "core/play_state.h"
#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAJTenFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PartnerTop(s, 1) != kAce || PartnerTop(s, 2) != kJack || PartnerTop(s, 3) != kTen) continue;
        if (!OwnHoldsAtLeast(s, 2) || CombinedSuitLenOf(s) >= 9) continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen)) continue;
        FinesseSuit = s;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindCashableMasterNoQueen()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ShortWeakSuit || s == ChosenSuit || s == t) continue;
        if (!HasMasterIn(s) || OwnRank(s, 3) == kQueen || !OppOutOfSuitOf(s)) continue;
        // Partner's card at its counted length must be a real card below the ten.
        i32 len = 0;
        {
            CursorScope keep(CurSuit);
            CurSuit = s;
            len = PartnerSuitLenCounted(false);
        }
        if (len < 1 || len > 13) continue;
        const i32 low = RankOf(partner, s, len);
        if (low == 0 || low >= kTen) continue;
        const i32 played = PlayedCountOf(s);
        const bool oneDown = HoldsExactly(CurSeat, s, 1) || HoldsExactly(partner, s, 1);
        if (played != 0 && !(played == 1 && oneDown)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HoldsTrumpsAndChosenOnly()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSuit(ChosenSuit) || !IsSeat(CurSeat)) return false;
    if (CurSeat == DummySeat() || !OwnHoldsAtLeast(t, 1) || !OwnHoldsAtLeast(ChosenSuit, 1)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != ChosenSuit && HeldCount(CurSeat, s) != 0) return false;
    return true;
}

} // namespace kestrix
