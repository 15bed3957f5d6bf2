#include "play/notrump/find_singleton_winner_to_cash.h"

#include "core/cursor_scope.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

namespace {

bool SingletonHeld(i32 s) { return NotTheTrumpSuit(s) && OwnHoldsAtLeast(s, 1) && !OwnHoldsAtLeast(s, 2); }

} // namespace

bool FindSingletonWinnerToCash()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!SingletonHeld(s)) continue;
        CurSuit = s;
        if (!HasMasterCard() || !PartnerVoidIn(s) || HasEntrySuitOutside(false)) continue;
        ChosenSuit = s;
        return true;
    }
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!SingletonHeld(s)) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false) || HasEntrySuitOutside(false)) continue;
        if (!SuitContract && FindSuitToCash(s) >= 1) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
