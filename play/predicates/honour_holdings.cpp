#include "play/predicates/honour_holdings.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/sure_winners.h"

namespace kestrix {

i32 CountTopHonours()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 3; ++k)
            if (RankOf(CurSeat, s, k) >= kQueen) ++n;
    return n;
}

bool FindFreshAKQTripletonSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6 || PlayedRankOf(s, 1) != 0) continue;
        if (HoldsExactly(CurSeat, s, 3) && RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) == kKing &&
            RankOf(CurSeat, s, 3) == kQueen) {
            ChosenSuit = s;
            PlanSuits[0] = s;
            return true;
        }
    }
    return false;
}

bool MasterSuitPartnerVoidNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) != 0 && RankOf(partner, s, 1) == 0 && HasMasterCard() && !HasEntrySuitOutside(true))
            return true;
    }
    return false;
}

bool SolidTrumpsMakeContract()
{
    const i32 t = DealState.TrumpSuit;
    CurSuit = t;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    const i32 partner = PartnerOf(CurSeat);
    auto sideHolds = [t, partner](i32 rank) { return SeatHoldsRank(CurSeat, t, rank) || SeatHoldsRank(partner, t, rank); };
    const bool aceKingQueen = sideHolds(kAce) && sideHolds(kKing) && sideHolds(kQueen);
    bool solid = false;
    switch (SideTrumpLen) {
    case 8: solid = aceKingQueen && sideHolds(kJack) && sideHolds(kTen); break;
    case 9: solid = aceKingQueen && sideHolds(kJack); break;
    case 10: solid = aceKingQueen; break;
    case 11: solid = SideDealtTopHonours(t, true); break;
    case 12: solid = sideHolds(kAce); break;
    case 13: solid = true; break;
    default: solid = false;
    }
    return solid && HasWinnersForContract(0);
}

bool FindAQSuitPartnerThreeLow()
{
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (PlayedRankOf(s, 1) == 0 && RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) == kQueen &&
            HoldsExactly(partner, s, 3) && RankOf(partner, s, 1) <= kNine) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

} // namespace kestrix
