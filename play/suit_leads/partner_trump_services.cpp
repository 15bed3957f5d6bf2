#include "play/suit_leads/partner_trump_services.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool FindRuffSuitForPartnerLowTrump()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    if (!HoldsExactly(p, t, 1) || RankOf(p, t, 1) >= kTen) return false;
    return ChooseFirstSuit([&](i32 s) {
        if (!OwnHoldsAtLeast(s, 2) || PlayedRankOf(s, 9) != 0 || IsCurSuitSideLong() || HasTwoTopWinners()) return false;
        return RankOf(p, s, 1) == 0 && !OppOutOfCurSuit();
    });
}

bool TrumpAceQueenForFinesse()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    if (OwnTop(t, 1) != kAce) return false;
    return (RankOf(p, t, 1) == kQueen && OwnHoldsAtLeast(t, 2)) || (OwnTop(t, 2) == kQueen && RankOf(p, t, 1) != 0);
}

bool DummyLongSuitNoEntry()
{
    if (!IsSeat(CurSeat) || OppsDefeatWith(1, false)) return false;
    const i32 d = DummyShape.LongSuit;
    if (!FindLongSuitWithTopHonours() || !IsSuit(d) || ChosenSuit != d) return false;
    const i32 p = PartnerOf(CurSeat);
    if (OwnTop(d, 1) != 0 || RankOf(p, d, 1) == 0 || !IsSuit(CurSuit)) return false;
    const bool jackPlaced = RankOf(p, CurSuit, 1) == kJack || OwnTop(CurSuit, 2) == kJack || OwnTop(CurSuit, 3) == kJack;
    return jackPlaced && !FindPartnerEntry(false);
}

} // namespace kestrix
