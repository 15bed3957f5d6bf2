#include "play/notrump/find_master_seven_fit_mid_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool MidCard(i32 rank) { return rank == kEight || rank == kNine; }

} // namespace

// Also asked as MasterSuitSevenFitMiddleCards.
bool FindMasterSevenFitMidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!HasMasterIn(s) || CombinedSuitLenOf(s) != 7) continue;
        if (!MidCard(RankOf(CurSeat, s, 2)) || !MidCard(RankOf(p, s, 1))) continue;
        if (PlayedRankOf(s, 2) < kJack || PlayedRankOf(s, 3) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
