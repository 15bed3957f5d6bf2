#include "play/predicates/ten_card_fit_short_suit_winner.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as ChosenSuitTenCardQueenOutLong.
bool TenCardFitShortSuitWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (!(CombinedSuitLen() == 10 && !RankAccountedFor(kQueen)) || RankOf(CurSeat, s, 1) < kKing || RankOf(CurSeat, s, 2) < kEight) return false;
    if (DealtRankOf(s, 6) == 0 || RankOf(PartnerOf(CurSeat), s, 4) < kEight) return false;
    return FindShortSuitOneWinner();
}

} // namespace kestrix
