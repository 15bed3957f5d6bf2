#include "play/notrump/cash_master_beside_honour_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The two hands share the honours of s: one hand's second card the jack or
// higher over the other's low top, or each topped by the jack or higher
// with a low second card.
bool SplitHonours(i32 s, i32 p)
{
    const i32 o1 = OwnRank(s, 1), o2 = OwnRank(s, 2), p1 = RankOf(p, s, 1), p2 = RankOf(p, s, 2);
    return (p2 >= kJack && o1 < kJack) || (o2 >= kJack && p1 < kJack) || (o1 >= kJack && p1 >= kJack && o2 < kJack && p2 < kJack);
}

} // namespace

bool CashMasterBesideHonourSuit(bool& Done)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit, SavedSeat);
    SavedSeat = CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        if (!SplitHonours(s, p) || PlayedRankOf(s, 2) >= kJack) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (t == s) continue;
            CurSuit = t;
            if (!SideHasMasterCard()) continue;
            ChosenSuit = t;
            if (RankOf(p, t, 1) > OwnRank(t, 1) && ChooseLowOrTopCd() != 0) {
                Done = true;
            } else if (ChooseTopCard(true) != 0) {
                Done = true;
            } else if (MakesContractWith(1) && FindPartnerEntry(false)) {
                CurSuit = ChosenSuit;
                if (ChooseLowOrTopCd() != 0) Done = true;
            }
            return true;
        }
    }
    return false;
}

} // namespace kestrix
