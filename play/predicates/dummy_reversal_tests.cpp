#include "play/predicates/dummy_reversal_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/hand_shape.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool PartnerLongSuitFewOtherWinners()
{
    if (!IsSeat(CurSeat) || !FindPartnerRunningLongSuit()) return false;
    CursorScope keep(CurSuit);
    i32 losers = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == ChosenSuit) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) ++losers;
    }
    return losers >= 2;
}

bool SideTrumpsBeatLhoSecond()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 own = RankOf(CurSeat, t, 2);
    const i32 ours = own != 0 ? own : RankOf(PartnerOf(CurSeat), t, 1);
    if (ours <= RankOf(LhoOf(CurSeat), t, 2)) return false;
    if (IsSuit(LongestSideLongSuit(true))) {
        PlanHoldF = true;
        RuffPlanF = true;
    }
    return true;
}

bool OppCanRuffPartnerVoidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = FirstPartnerVoidSuit();
    if (!IsSuit(CurSuit)) return false;
    return (OnlyRhoOutOfTrumps() && LhoOutOfSuit()) || (OnlyLhoOutOfTrumps() && RhoOutOfSuit());
}

bool OppsHoldTopTrumpsPartnerEight()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat) || SideTrumpLen < 9) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return !RankAccountedFor(kAce) && !RankAccountedFor(kKing) && !RankAccountedFor(kTen) &&
           RankOf(PartnerOf(CurSeat), t, 4) == kEight;
}

bool HasSolidLongSideSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat) || !SolidTrumps || SideTrumpLen < 8 || !PlayedAtLeast(t, 4)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        CurSuit = s;
        const i32 together = CombinedSuitLenOf(s);
        if (together < 9 || !SideDealtTopHonours(s, false) || !RankAccountedFor(kJack)) continue;
        if (BidHand[s][7].Rank != 0 || together - SuitLenOfCurSuit() >= 7) return true;
    }
    return false;
}

bool FindAJ9SuitAfterOppQueen()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const TCardRec& second = LastTrick[2];
    if (second.Rank != kQueen || second.Seat == p || second.Seat == CurSeat) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsAtLeast(p, s, 1) || PlayedAtLeast(s, 5)) continue;
        if (BidHand[s][1].Rank != kAce || BidHand[s][2].Rank != kJack || BidHand[s][3].Rank != kNine) continue;
        CurSuit = s;
        if (RankAccountedFor(kKing) || RankAccountedFor(kTen)) continue;
        if (FindPartnerEntry(false)) return true;
    }
    return false;
}

bool LongSuitMakesContract()
{
    if (!IsSeat(CurSeat)) return MakesContractWith(0);
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit;
    i32 n = 0;
    i32 longSuit = 0;
    for (i32 s = 1; s <= 4 && longSuit == 0; ++s) {
        if (s == t || !HoldsAtLeast(CurSeat, s, 1) || !SideDealtTopHonours(s, false)) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong()) continue;
        longSuit = s;
        SetCardIdxToSuitLen();
        const i32 own = CurCardIdx;
        const i32 his = PartnerSuitLen(false);
        n = his < own ? own : his;
    }
    if (n > 0)
        for (i32 s = 1; s <= 4; ++s) {
            if (s == longSuit) continue;
            CurSuit = s;
            if (SideHasMasterCard()) ++n;
        }
    return MakesContractWith(n);
}

} // namespace kestrix
