#include "play/second_hand/king_queen_third_can_win.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool KingQueenThirdCanWin()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    if (HeldCount(CurSeat, CurSuit) != 3 || RankOf(CurSeat, CurSuit, 2) != kQueen) return false;
    if (RankOf(CurSeat, CurSuit, 3) >= kJack || RankAccountedFor(kAce) || IsCurSuitSideLong()) return false;
    if (OppsDefeatWith(1, false) || RankOf(partner, CurSuit, 1) == kJack || HeldCount(partner, CurSuit) < 2)
        return false;
    return WinningCard.Rank >= kSix && WinningCard.Rank < RankOf(CurSeat, CurSuit, 1);
}

} // namespace kestrix
