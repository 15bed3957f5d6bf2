#include "core/play_state.h"
#include "core/seats.h"
#include "play/notrump/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindMasterLongSuitPartnerVoid()
{
    if (!IsSeat(CurSeat) || !HoldsTopTrump(false)) return false;
    const TLongSuitMarkRec& marks = SideOf(CurSeat) == 0 ? LongSuitMarksNS : LongSuitMarksEW;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || PlayedCountOf(s) < 8 || !marks.Suits[s].Marked) continue;
        if (RankOf(partner, s, 1) != 0 || !HasMasterIn(s) || !SideDealtTopHonours(s, false) || OppOutOfSuitOf(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
