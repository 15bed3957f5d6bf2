#include "play/notrump/long_fit_suit_ready_to_run.h"

#include "core/cursor_scope.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

// Also asked as LongFitMasterWithPartnerEntry.
bool LongFitSuitReadyToRun()
{
    const i32 l = LongFitSuit;
    if (!IsSeat(CurSeat) || !IsSuit(l)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    if (!HoldsAtLeast(CurSeat, l, 1) || HoldsAtLeast(CurSeat, l, 3) || !HasMasterCard()) return false;
    if (PlayedCountOf(l) + SideSuitLen() < 10 || !PartnerMatchesLength() || !IsOneTopHonourOut(true, false)) return false;
    if (!FindPartnerEntry(false)) return false;
    ChosenSuit = l;
    return true;
}

} // namespace kestrix
