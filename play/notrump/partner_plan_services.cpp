#include "play/notrump/partner_plan_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {


// The first side suit marked long for the side where partner's top card is
// a sure winner, fewer than six cards are gone, both hands hold it, the
// leader's top is below the jack, the lengths match, the side was dealt its
// ace and king and no opponent has shown out: ChosenSuit := it. Only while
// the leader holds the top trump.
bool FindPartnerRunSuitTopTrump()
{
    if (!HoldsTopTrump(false)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit([&](i32 s) {
        if (!IsCurSuitSideLong() || !PartnerTopIsWinner(false) || PlayedRankOf(s, 6) != 0) return false;
        if (!OwnHoldsAtLeast(s, 1) || RankOf(p, s, 1) == 0 || OwnTop(s, 1) >= kJack) return false;
        return PartnerMatchesLength() && SideDealtTopHonours(s, false) && !OppOutOfCurSuit();
    }, ScanSuits::SideOnly);
}

} // namespace

bool PlanPartnerLongSuitWithEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        ChosenSuit = CurSuit = s;
        if (TrumpSuitIs(s) || !IsCurSuitSideLong() || OwnTop(s, 1) != 0 || RankOf(p, s, 1) == 0) continue;
        if (!PartnerTopIsWinner(false)) continue;
        if (FindPartnerEntry(true)) {
            PlanSuits[0] = s;
            return true;
        }
        ChosenSuit = s;
    }
    return false;
}

bool HasFinessePositionInSuit()
{
    const i32 c = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(c)) return false;
    const i32 p = PartnerOf(CurSeat);
    const auto mine = [&](i32 k) { return OwnTop(c, k); };
    const auto his = [&](i32 k) { return RankOf(p, c, k); };
    const i32 len = CombinedSuitLen();
    if (mine(1) == kAce && his(1) != 0) {
        return (mine(2) == kQueen && RankStillOut(kKing) && len < 11)
               || (mine(2) == kJack && his(1) == kQueen && his(2) != 0 && RankStillOut(kKing) && len < 11)
               || (mine(3) == kJack && HoldsExactly(p, c, 2) && RankStillOut(kQueen) && len < 9)
               || (mine(3) == kTen && HoldsExactly(p, c, 2) && RankStillOut(kKing) && RankStillOut(kJack))
               || (his(1) == kKing && his(2) != 0 && mine(2) == kJack && RankStillOut(kQueen) && len <= 9);
    }
    return (mine(2) == kTen && his(1) == kQueen && his(2) != 0 && RankStillOut(kJack) && RankStillOut(kAce) && len < 9)
           || (his(3) != 0 && his(2) == kKing && mine(3) != 0 && mine(2) == kTen && RankStillOut(kQueen) && len < 9)
           || (his(1) == kKing && his(2) == kTen && his(3) != 0 && mine(1) == kQueen && mine(3) != 0 && RankStillOut(kJack)
               && RankStillOut(kAce) && len <= 9);
}

// Also asked as FindAceTenJackCombination.
bool FindAceSuitOppositeTenThree()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const auto tenOrJack = [](i32 r) { return r == kTen || r == kJack; };
    return ChooseFirstSuit([&](i32 s) {
        if (!NothingPlayedInSuit(s) || !OwnHoldsAtLeast(s, 3) || OwnTop(s, 1) != kAce || !tenOrJack(OwnTop(s, 2))) return false;
        return HoldsExactly(p, s, 3) && tenOrJack(RankOf(p, s, 1)) && RankOf(p, s, 2) >= kNine;
    }, ScanSuits::All, ScanCursor::Stays);
}

bool FindAKQxSuitShortFit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([&](i32 s) {
        if (!OwnHoldsAtLeast(s, 4) || OwnTop(s, 1) != kAce || OwnTop(s, 2) != kKing || OwnTop(s, 3) != kQueen) return false;
        return CombinedSuitLen() <= 5 && PlayedRankOf(s, 2) == 0 && !OppOutOfCurSuit();
    }, ScanSuits::SideOnly);
}

bool PartnerRunSuitFewWinners()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!FindPartnerRunSuitTopTrump()) return false;
    i32 withoutWinner = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit || TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) ++withoutWinner;
    }
    return withoutWinner >= 2;
}

} // namespace kestrix
