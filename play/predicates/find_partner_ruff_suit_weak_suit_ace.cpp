#include "play/predicates/last_resort_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

bool FindPartnerRuffSuitWeakSuitAce()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat), w = ShortWeakSuit, t = DealState.TrumpSuit;
    if (!IsSuit(w)) return false;
    const bool weakKing = RankOf(CurSeat, w, 2) == kKing && RankOf(CurSeat, w, 3) != 0 &&
                          RankOf(CurSeat, w, 3) <= kTen && RankOf(partner, w, 3) != 0 && RankOf(partner, w, 3) <= kTen;
    const bool weakAce = RankOf(CurSeat, w, 1) == kAce && RankOf(CurSeat, w, 2) != 0 &&
                         RankOf(CurSeat, w, 2) <= kTen && RankOf(partner, w, 2) != 0 && RankOf(partner, w, 2) <= kTen;
    if (!weakKing && !weakAce) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == w) continue;
        if (DealtRankOf(s, 1) == kAce || DealtRankOf(s, 3) != kJack || RankOf(partner, s, 1) == kAce ||
            PlayedRankOf(s, 1) == kAce || HeldCount(partner, s) != 1 || RankOf(partner, s, 1) >= kJack ||
            HeldCount(CurSeat, s) > 3 || HeldCount(partner, t) < 3)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
