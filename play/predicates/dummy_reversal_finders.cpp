#include "play/predicates/dummy_reversal_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool PlanLongFitSuitWithAce()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (!ChooseFirstSuit(
            [p](i32 s) {
                return CombinedSuitLenOf(s) >= 8 && (DealtRankOf(s, 1) == kAce || RankOf(p, s, 1) == kAce) &&
                       !IsCurSuitSideLong();
            },
            ScanSuits::SideOnly))
        return false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool FindFreshSixCardSuitNoMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            return PlayedRankOf(s, 1) == 0 && RankOf(CurSeat, s, 1) >= kTen && RankOf(CurSeat, s, 3) == 0 &&
                   RankOf(p, s, 1) >= kTen && !SideHasMasterCard() && CombinedSuitLenOf(s) == 6;
        },
        ScanSuits::SideOnly);
}

bool FindPartnerRunningLongSuit()
{
    if (!IsSeat(CurSeat) || !HoldsTopTrump(false)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            if (!PartnerTopIsWinner(false) || PlayedRankOf(s, 6) != 0 || !IsCurSuitSideLong()) return false;
            if (RankOf(p, s, 1) == 0 || RankOf(CurSeat, s, 1) == 0 || RankOf(CurSeat, s, 1) >= kTen) return false;
            return PartnerLongerInSuit() && SideDealtTopHonours(s, false) && !OppOutOfCurSuit();
        },
        ScanSuits::SideOnly);
}

namespace {

// The seat reaches partner in suit o: its own top card there is the master,
// or partner's top card wins one rank above the seat's and partner keeps a
// second card.
bool SeatReachesPartnerIn(i32 o, i32 p)
{
    CurSuit = o;
    if (HasMasterIn(o)) return true;
    return PartnerTopIsWinner(false) && RankOf(p, o, 1) == RankOf(CurSeat, o, 1) + 1 && RankOf(p, o, 2) != 0;
}

} // namespace

// The count of suits that reach partner runs on over the candidates, as the
// leader sees the position as a whole: a second reaching suit met with a
// later candidate ends the search. The count of suits without the master is
// taken afresh for each candidate, since it describes that candidate's
// position only.
bool FindOnlyEntryToCurSeatHonours()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    i32 reaching = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || RankOf(p, s, 1) != 0) continue;
        if (DealtRankOf(s, 3) < kJack || RankOf(CurSeat, s, 1) < kJack) continue;
        ChosenSuit = s;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && !TrumpSuitIs(o) && RankOf(p, o, 1) != 0 && SeatReachesPartnerIn(o, p)) ++reaching;
        if (reaching != 1) return false;
        i32 noMaster = 0;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && !TrumpSuitIs(o) && RankOf(p, o, 1) != 0 && !HasMasterIn(o)) ++noMaster;
        if (noMaster == 1) return true;
    }
    return false;
}

bool FindAKxxOppositeT9xSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (!ChooseFirstSuit(
            [p](i32 s) {
                return PlayedRankOf(s, 1) <= kEight && RankOf(p, s, 2) == kKing && RankOf(p, s, 3) < kEight &&
                       RankOf(CurSeat, s, 2) == kNine && RankOf(CurSeat, s, 1) == kTen && HoldsExactly(p, s, 4) &&
                       HoldsExactly(CurSeat, s, 3);
            },
            ScanSuits::SideOnly))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanLeadF = true;
    PlanActiveF = true;
    return true;
}

bool FindQJTSuitPartnerAce()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            return PlayedRankOf(s, 4) == 0 && !OppOutOfCurSuit() && RankOf(CurSeat, s, 4) != 0 &&
                   RankOf(CurSeat, s, 3) == kTen && RankOf(CurSeat, s, 1) == kQueen && RankOf(p, s, 1) == kAce &&
                   RankOf(p, s, 3) != 0 && PlayedRankOf(s, 1) != kKing;
        },
        ScanSuits::SideOnly);
}

bool FindAKxSuitPartnerDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            return PlayedRankOf(s, 1) == 0 && RankOf(CurSeat, s, 2) == kKing && RankOf(CurSeat, s, 3) != 0 &&
                   RankOf(CurSeat, s, 3) < kQueen && RankOf(p, s, 1) < kQueen && HoldsExactly(p, s, 2);
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
}

bool NoJackInOtherSideSuits(i32 suit)
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(t) || !IsSuit(suit) || suit == t) return false;
    for (i32 o = 1; o <= 4; ++o)
        if (o != suit && o != t && RankOf(CurSeat, o, 1) >= kJack) return false;
    return true;
}

} // namespace kestrix
