#include "play/predicates/play_progress_reads.h"

#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool AnySeatPlayedEight()
{
    return PlayCounts.PlayedN >= 8 || PlayCounts.PlayedE >= 8 || PlayCounts.PlayedS >= 8 || PlayCounts.PlayedW >= 8;
}

i32 OppLedSuitStillHeld()
{
    if (!IsSeat(CurSeat) || LedCdCopy.Rank == 0 || !IsSuit(LedCdCopy.Suit)) return 0;
    if (LedCdCopy.Seat == CurSeat || LedCdCopy.Seat == PartnerOf(CurSeat)) return 0;
    return HoldsAtLeast(CurSeat, LedCdCopy.Suit, 1) ? LedCdCopy.Suit : 0;
}

} // namespace kestrix
