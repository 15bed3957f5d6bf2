#include "play/predicates/draw_trump_side_finders.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

i32 LeaderEntrySuitExcept(i32 exceptA, i32 exceptB)
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    const bool declaring = SameSide(CurSeat, Auction.DeclarerSeat);
    return FirstSuitPassing([&](i32 s) {
        if (s == exceptA || s == exceptB) return false;
        const bool entry = HasMasterCard()
                           || (declaring && HoldsAtLeast(p, s, 2) && OwnHoldsAtLeast(s, 2) && PartnerTopIsWinner(false)
                               && AreRanksEquivalent(RankOf(p, s, 1), OwnTop(s, 1)));
        if (!entry) return false;
        const i32 len = HeldCount(p, s);
        return len < 1 || RankOf(p, s, len) <= OwnTop(s, 1);
    });
}

bool PlanAceSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 s = FirstSuitPassing([&](i32 x) {
        const i32 len = HeldCount(p, x);
        if (len < 1 || len > 2 || OwnTop(x, 1) != kAce || OwnTop(x, 2) > kJack) return false;
        return len == 2 ? PlayedCountOf(x) >= 3 : PlayedCountOf(x) == 4;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    SetDeclarerLeadPlan(CurSeat, s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool FindSingletonHonourOppositeAceFive()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const bool found = ChooseFirstSuit([&](i32 s) {
        if (!NothingPlayedInSuit(s) || DealtCountOf(s) > 1) return false;
        const i32 mine = OwnTop(s, 1);
        if (mine != kTen && mine != kJack) return false;
        const i32 second = RankOf(p, s, 2);
        return HoldsAtLeast(p, s, 5) && RankOf(p, s, 1) == kAce && (second == kTen || second == kJack);
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    if (found) PlanLeadF = true;
    return found;
}

bool FindQueenThirdSuitPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit([&](i32 s) {
        if (!OwnHoldsAtLeast(s, 2) || DealtCountOf(s) < 4 || DealtRankOf(s, 3) != kQueen) return false;
        if (RankOf(p, s, 1) != 0 || HasTwoTopWinners()) return false;
        return CombinedSuitLen() <= 6 && !OppOutOfSuitOf(s);
    }, ScanSuits::SideOnly);
}

i32 DummyWeakDoubletonSideSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return 0;
    return FirstSuitPassing([&](i32 s) { return HoldsExactly(d, s, 2) && RankOf(d, s, 2) < kJack; },
                            ScanSuits::SideOnly, ScanCursor::Stays);
}

} // namespace kestrix
