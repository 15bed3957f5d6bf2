#include "play/predicates/partner_top_unruffed_master.h"

#include <initializer_list>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool PlayedAll(std::initializer_list<i32> ranks)
{
    for (i32 r : ranks)
        if (!IsRankPlayed(r)) return false;
    return true;
}

} // namespace

bool PartnerTopIsUnruffedMaster()
{
    const bool accounted = TrumpsAllAccounted();
    const i32 t = RankOf(CurPartner(), CurSuit, 1);
    const bool ruffable = SuitContract && !accounted && BothOppsOutOfSuit();
    if (!ruffable) {
        if (t == kAce) return true;
        if (t == kKing && IsRankPlayed(kAce)) return true;
        if (t == kQueen && RankOf(CurSeat, CurSuit, 2) == kKing) return true;
        if (t == kQueen && PlayedAll({kKing, kAce})) return true;
        if (t == kJack && PlayedAll({kKing, kAce, kQueen})) return true;
        if (t == kTen && PlayedAll({kKing, kAce, kQueen, kJack})) return true;
        if (t == kNine && PlayedAll({kKing, kAce, kQueen, kJack, kTen})) return true;
    }
    return accounted && DummyLedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) == 13 && t != 0 &&
           !HoldsAtLeast(CurSeat, CurSuit, 1) && WinningRank() < t;
}

} // namespace kestrix
