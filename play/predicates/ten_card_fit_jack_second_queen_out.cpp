#include "play/predicates/ten_card_fit_jack_second_queen_out.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as ChosenSuitTenCardQueenOut.
bool TenCardFitJackSecondQueenOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (!(CombinedSuitLen() == 10 && !RankAccountedFor(kQueen)) || RankOf(CurSeat, s, 2) != kJack || RankOf(CurSeat, s, 1) < kKing) return false;
    return RankOf(PartnerOf(CurSeat), s, 1) >= kKing && PartnerMatchesLength();
}

} // namespace kestrix
