#include "play/notrump/low_to_partner_in_slam_suit.h"

#include "core/cursor_scope.h"
#include "play/notrump/first_nt_slam_marked_suit.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool LowToPartnerInSlamSuit()
{
    const i32 m = FirstNTSlamMarkedSuit();
    ChosenSuit = m;
    CurSuit = m;
    ChosenCardIdx = 0;
    if (!IsSeat(CurSeat) || !IsSuit(m)) return false;
    const i32 own = HeldCount(CurSeat, m);
    const i32 dummy = HeldCount(DummySeat(), m);
    const bool isDummy = CurSeat == DummySeat();
    const bool lengthFits = isDummy ? (own > 0 && own <= dummy) : own > dummy;
    if (!lengthFits || !PartnerTopIsWinner(false)) return false;
    return ChooseLowestCd();
}

} // namespace kestrix
