// Holding tests in the suit led for a seat following on the declaring side.
#include "play/third_hand/led_suit_honour_tests.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void ToLedSuit() { CurSuit = CurrentTrick[1].Suit; }

} // namespace

bool AKJOverMissingQueen()
{
    ToLedSuit();
    return OwnRankInCurSuit(2) == kKing && !OppsDefeatWith(1, false) && !RankAccountedFor(kKing - 1) && OwnRankInCurSuit(3) == kJack;
}

bool AKJSevenEightFitPartnerVoid()
{
    ToLedSuit();
    const i32 side = CombinedSuitLen();
    return (side == 7 || side == 8) && OwnRankInCurSuit(2) == kKing && OwnRankInCurSuit(3) == kJack && IsSeat(CurSeat) &&
           RankOf(PartnerOf(CurSeat), CurSuit, 1) == 0 && PlayedRankOf(CurSuit, 3) == 0;
}

bool TenaceOneCardOut()
{
    ToLedSuit();
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (!HasMasterCard()) return false;
    const i32 t = OwnRankInCurSuit(1);
    if (t == 0 || OwnRankInCurSuit(2) != t - 3) return false;
    return (!RankAccountedFor(t - 1) && IsRankPlayed(t - 2)) || (!RankAccountedFor(t - 2) && IsRankPlayed(t - 1));
}

} // namespace kestrix
