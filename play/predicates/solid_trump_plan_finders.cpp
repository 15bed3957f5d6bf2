#include "play/predicates/solid_trump_plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool SideSuit(i32 s) { return s != DealState.TrumpSuit; }

bool ShortBelowPartnersAce(i32 s)
{
    if (PartnerSeatRank(s, 1) != kAce || PartnerSeatRank(s, 5) == 0 || OwnRank(s, 1) == 0 || OwnRank(s, 1) >= kQueen) return false;
    if (HoldsExactly(CurSeat, s, 2)) return PartnerSeatRank(s, 2) == kKing && PartnerSeatRank(s, 3) < kQueen;
    return HoldsExactly(CurSeat, s, 1) && PartnerSeatRank(s, 2) < kQueen;
}

bool TopGapInHand(i32 seat, i32 t)
{
    const i32 top = RankOf(seat, t, 1), next = RankOf(seat, t, 2);
    return next != 0 && top - next == 2;
}

bool LongSolidSideSuit(i32 s)
{
    CurSuit = s;
    return (IsCurSuitSideLong() || IsSolidMidFitSuit()) && SideDealtTopHonours(s, false);
}

bool ThirdCardBelowNine(i32 seat, i32 s)
{
    const i32 third = RankOf(seat, s, 3);
    return third != 0 && third < kNine;
}

bool EvenSuitWithJackTenIn(i32 s)
{
    return RankAccountedForInSuit(s, kJack) && RankAccountedForInSuit(s, kTen) &&
           HeldCount(CurSeat, s) == HeldCount(PartnerSeat(), s) &&
           (ThirdCardBelowNine(CurSeat, s) || ThirdCardBelowNine(PartnerSeat(), s)) && OwnRank(s, 2) >= kTen &&
           OwnRank(s, 1) - OwnRank(s, 2) == 2;
}

} // namespace

bool PlanEstablishPartnerAceSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || !NothingPlayedInSuit(s) || !ShortBelowPartnersAce(s)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool TopTrumpsAccountedWithGap()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    for (i32 r = kTen; r <= kAce; ++r)
        if (!RankAccountedForInSuit(t, r)) return false;
    return (TopGapInHand(CurSeat, t) || TopGapInHand(PartnerSeat(), t)) && DealtRankOf(t, 4) != 0 &&
           DealtRankOf(t, 5) == 0 && SideTrumpLen < 10;
}

bool TwoSolidSuitsBesideChosen()
{
    CursorScope keep(CurSuit);
    i32 solid = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && s != ChosenSuit && LongSolidSideSuit(s)) ++solid;
    if (solid != 2) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && s != ChosenSuit && EvenSuitWithJackTenIn(s)) return true;
    return false;
}

bool PlanKingTenToPartnerJack()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || OwnRank(s, 2) != kKing || OwnRank(s, 3) != kTen || PartnerSeatRank(s, 1) != kJack || PartnerSeatRank(s, 3) != kEight ||
            RankAccountedForInSuit(s, kQueen))
            continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = PartnerSeat();
        LdToPartnerF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
