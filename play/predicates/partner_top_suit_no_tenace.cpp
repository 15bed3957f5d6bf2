#include "play/predicates/partner_top_suit_no_tenace.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"

namespace kestrix {

namespace {

// The entry seat holds exactly K-x and CurSeat (its partner) two or more
// headed by the ace: the suit is left for the king to be unblocked.
bool ExactKxOppositeAce(i32 entrySeat, i32 s)
{
    return HoldsExactly(entrySeat, s, 2) && RankOf(entrySeat, s, 1) == kKing && HoldsAtLeast(CurSeat, s, 2) &&
           RankOf(CurSeat, s, 1) == kAce;
}

} // namespace

bool FindPartnerTopSuitNoTenace()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 remembered = RememberedSuitForSide();
    TCallRec call;
    FindSideBidSuitWithHonour(call);
    const i32 bid = SuitOfStrainLetter(call.Strain);
    CursorScope keep(CurSeat, CurSuit);
    const i32 entrySeat = CurSeat;
    CurSeat = PartnerOf(entrySeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == bid || s == remembered) continue;
        CurSuit = s;
        if (ExactKxOppositeAce(entrySeat, s)) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (!((HoldsAtLeast(entrySeat, s, 1) && HasMasterCard()) || top == kAce)) continue;
        // No split tenace: this hand's second card two below its top (A-Q),
        // or this hand's top two above the entry seat's top (the ace
        // opposite the queen).
        const i32 second = RankOf(CurSeat, s, 2), entryTop = RankOf(entrySeat, s, 1);
        if ((second != 0 && second == top - 2) || (entryTop != 0 && entryTop == top - 2)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
