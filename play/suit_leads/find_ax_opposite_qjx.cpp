#include "play/suit_leads/entries.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

// An untouched side suit of CurSeat's A-x (x ten or lower) opposite
// partner's Q-J-x: ChosenSuit.
bool FindAxOppositeQJx()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 p = PartnerOf(CurSeat);
            return NothingPlayedInSuit(s) && RankOf(p, s, 1) == kQueen && RankOf(p, s, 2) == kJack &&
                   RankOf(p, s, 3) != 0 && RankOf(p, s, 4) == 0 && OwnTop(s, 1) == kAce && OwnTop(s, 2) != 0 &&
                   OwnTop(s, 2) <= kTen && OwnTop(s, 3) == 0;
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
