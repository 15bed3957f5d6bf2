#include "play/predicates/third_seat_holding_reads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool FindSingletonMasterSideSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool defender = BidSeatIsDefender();
    const bool trumpsPlaced = TrumpsAllAccounted();
    return ChooseFirstSuit(
        [&](i32 s) {
            if (PlayedAtLeast(s, 8) && !trumpsPlaced) return false;
            if (!OwnHoldsExactly(s, 1)) return false;
            if (OwnRank(s, 1) == kAce) return true;
            return defender && RankPlayedIn(s, kAce) && HasMasterIn(s);
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
}

bool KingSecondInDummyLongSuit()
{
    const i32 l = DummyLongSuit();
    return IsSuit(l) && OwnRank(l, 2) == kKing && DummyRank(l, 2) == kJack && OwnHoldsAtLeast(l, 3);
}

bool NoTenOrBetterDealt()
{
    for (i32 s = 1; s <= 4; ++s)
        if (DealtRankOf(s, 1) >= kTen) return false;
    return true;
}

bool PlanDummyWeakSuitAttack()
{
    const i32 t = DealState.TrumpSuit;
    const i32 bid = SideFirstBidSuit();
    // A void is headed by no card: the weak suit is one the dummy holds.
    const auto weakOk = [&](i32 s) {
        return s != t && s != bid && !IsAuctionSuit(s) && DummyHoldsSuit(s) && DummyRank(s, 1) < kTen;
    };
    i32 weak = 0;
    for (i32 strong = 1; strong <= 4; ++strong) {
        if (strong == t || strong == bid || DummyRank(strong, 4) < kTen) continue;
        for (i32 s = 1; s <= 4; ++s) {
            if (s == strong || !weakOk(s)) continue;
            weak = s;  // the last strong suit's first weak partner stands
            break;
        }
    }
    if (weak == 0) return false;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = weak;
    LeadPlan.DefMark = true;
    return true;
}

bool SecondCardUnderThirdPlayed()
{
    const i32 s = CurSuit;
    if (!OwnHoldsAtLeast(s, 3)) return false;
    const i32 third = PlayedRankOf(s, 3), second = OwnRank(s, 2);
    return (third == kQueen && second == kNine) || (third == kJack && second == kTen);
}

bool PartnerTenTopPlayed()
{
    const i32 s = CurSuit;
    return IsSeat(CurSeat) && WinningCard.Seat == PartnerOf(CurSeat) && WinningCard.Rank == kTen &&
           OwnRank(s, 1) >= kQueen && DummyRank(s, 1) >= kQueen && PlayedRankOf(s, 1) == kTen && !PlayedAtLeast(s, 8);
}

bool FindDummyLongSuitHeld()
{
    const i32 l = DummyLongSuit();
    if (!IsSuit(l) || !OwnHoldsAtLeast(l, 1) || CountedLenRef(l) < 6) return false;
    if (DummyRank(l, 5) < kNine && DummyRank(l, 3) < kJack) return false;
    ChosenSuit = l;
    return true;
}

} // namespace kestrix
