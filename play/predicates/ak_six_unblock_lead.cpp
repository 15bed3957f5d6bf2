#include "play/predicates/last_resort_suit_tests.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

bool AKSixUnblockLead()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat), c = CurSuit;
    if (RankOf(CurSeat, c, 2) != kKing || RankAccountedFor(kQueen)) return false;
    if (HeldCount(CurSeat, c) < 6 || RankOf(CurSeat, c, 5) < kEight) return false;
    if (HeldCount(p, c) < 3 || RankOf(p, c, 1) < kEight || RankOf(p, c, 1) <= RankOf(CurSeat, c, 6)) return false;
    if (CountAces() != 4 || CountKings() != 4) return false;
    {
        // Only asked whether partner has an entry: the cursors stay on the suit.
        CursorScope keep(CurSuit, ChosenSuit);
        if (FindPartnerEntry(false)) return false;
    }
    if (!FindAKDoubletonPartnerQxx()) return false;
    ChosenCardIdx = 5;
    PlanLeadF = true;
    return true;
}

} // namespace kestrix
