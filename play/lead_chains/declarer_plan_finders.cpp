#include "play/lead_chains/declarer_plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAQTenaceSevenFitSuit()
{
    if (!IsSeat(CurSeat) || !FindFreshAKQTripletonSuit()) return false;
    const i32 x = ChosenSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == x || IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        CurSuit = s;
        if (CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && BidHand[s][4].Rank == 0 && BidHand[s][1].Rank < kTen && OwnHoldsAtLeast(s, 3) &&
            !RankAccountedFor(kKing) && CombinedSuitLen() == 7) {
            ChosenSuit = s;
            PlanRecFlag = true;
            return true;
        }
    }
    return false;
}

bool FindFourTenPlusSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || OwnRank(s, 1) == kAce || CurPartnerRank(s, 1) == kAce || PlayedRankOf(s, 1) == kAce) continue;
        const i32 held = SideSuitLenOf(s);
        if (held < 5 || held > 6) continue;
        i32 n = 0;
        bool four = false;
        for (i32 k = 1; k <= 4; ++k) {
            n += (OwnRank(s, k) >= kTen) + (CurPartnerRank(s, k) >= kTen);
            four = four || n == 4;
        }
        if (four) {
            ChosenSuit = s;
            found = true;
        }
    }
    return found;
}

bool PlanFinesseSuitAceTenHigh()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) < kTen || !OwnHoldsAtLeast(s, 3) || !PartnerHoldsAtLeast(s, 4) || CurPartnerRank(s, 1) < kTen ||
            RankAccountedFor(kKing) || RankAccountedFor(kQueen))
            continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurPartner(), s, true);
        FinesseSuit = s;
        LdToPartnerF = true;
        ChosenSuit = TrumpSuitNow();
        any = true;
    }
    return any;
}

bool PlanShortAKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 6 && SideDealtTopHonours(s, false)) {
            ChosenSuit = s;
            PlanSuits[0] = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
