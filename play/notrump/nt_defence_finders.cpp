#include "play/notrump/nt_defence_finders.h"

#include "core/cursor_scope.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool FindSuitDummyTenHigh(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || RankOf(d, s, 1) == 0 || RankOf(d, s, 1) > kTen || PlayedAtLeast(s, 2)) continue;
        if (DealtRankOf(s, 1) >= kAce || !OwnHoldsAtLeast(s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool DummyLongSuitSingletonMaster()
{
    const i32 d = DummySeat();
    const i32 ls = DummyShape.LongSuit;
    if (!IsSeat(d) || !IsSuit(ls) || RankOf(d, ls, 2) != kQueen) return false;
    if (!(HoldsAtLeast(d, ls, 6) || (HoldsAtLeast(d, ls, 5) && RankOf(d, ls, 3) == kJack))) return false;
    if (DealtCountOf(ls) < 3 || DealtRankOf(ls, 1) != kAce) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(d, s, 1) || !DummyTopIsMasterInSuit(s)) continue;
        if (FindDummyMasterSuit(s) != 0) return false;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSecondOverDummyMajor()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 2; ++s) {
        const i32 o1 = OwnRank(s, 1), o2 = OwnRank(s, 2), o3 = OwnRank(s, 3);
        if (!OwnHoldsAtLeast(s, 4) || o1 < kQueen || o1 == o2 + 1 || o3 != o2 - 2) continue;
        if (!HoldsAtLeast(d, s, 3) || RankOf(d, s, 1) < kTen || RankOf(d, s, 1) != o2 - 1) continue;
        ChosenSuit = s;
        ChosenCardIdx = 2;
        if (FindTenaceOverDummySuit()) {
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
            MarkChosenSuitForSeat();
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefSuit = ChosenSuit;
            LeadPlan.DefMark = false;
        }
        return true;
    }
    return false;
}

bool FindUnbidSuitOverShortDummy()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s) || HoldsAtLeast(d, s, 3) || RankOf(d, s, 1) > kTen) continue;
        if (DealtCountOf(s) < 4 || DealtRankOf(s, 2) < kTen || DealtRankOf(s, 1) >= kAce) continue;
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    return false;
}

} // namespace kestrix
