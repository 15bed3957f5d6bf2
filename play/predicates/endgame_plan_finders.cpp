#include "play/predicates/endgame_plan_finders.h"

#include "play/predicates/partner_entry_tests.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/closing_lead_services.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"

namespace kestrix {

namespace {


i32 Count(i32 seat, i32 s) { return HeldCount(seat, s); }

// The played cards are kept high first: the ace is gone when it heads them.
bool AcePlayedIn(i32 s) { return PlayedRankOf(s, 1) == kAce; }

// The honours of one hand (x) opposite the other's (y) that block the
// suit; `xIsLeader` says whether x is the leader, who must hold the suit.
bool HonoursBlock(i32 x, i32 y, i32 s, bool xIsLeader)
{
    const i32 x1 = RankOf(x, s, 1), x2 = RankOf(x, s, 2), y1 = RankOf(y, s, 1), y2 = RankOf(y, s, 2);
    const i32 xn = Count(x, s), yn = Count(y, s);
    const bool leaderHolds = xIsLeader ? xn > 0 : yn > 0;
    const bool acePlayed = AcePlayedIn(s);
    if (xn == 2 && x1 == kAce && x2 == kKing && leaderHolds) return true;
    if (xn == 1 && x1 == kKing && acePlayed && leaderHolds) return true;
    if (xn == 3 && x1 == kAce && x2 == kKing && RankOf(x, s, 3) == kQueen && leaderHolds) return true;
    if (x1 == kAce && y2 == kQueen && xn <= 3 && yn <= 3 && leaderHolds) return true;
    if (xn == 3 && x2 == kKing && y1 == kQueen && yn <= 3 && leaderHolds) return true;
    if (xn == 2 && (x1 == kKing || x1 == kAce) && (y1 == kKing || y1 == kAce) && yn <= 3 && leaderHolds) return true;
    return false;
}

bool SuitHonoursBlock(i32 s)
{
    const i32 l = CurSeat, p = PartnerOf(CurSeat);
    if (HonoursBlock(l, p, s, true) || HonoursBlock(p, l, s, false)) return true;
    // The leader's single low card opposite partner's ace, or partner's king
    // after the ace was played.
    const i32 p1 = RankOf(p, s, 1);
    return Count(l, s) == 1 && RankOf(l, s, 1) < kJack && (p1 == kAce || (p1 == kKing && AcePlayedIn(s)));
}

} // namespace

bool BlockedHonourSuitPlan()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    if (!(TrumpsAllAccounted() || OppLastTrumpBeatsOurs()) || Count(CurSeat, t) == 0 || Count(p, t) == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !SuitHonoursBlock(s)) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    return false;
}

bool CanEstablishOtherSuit()
{
    i32 a = 0, b = 0;
    if (!IsSeat(CurSeat) || !SuitContract || !FindTwoSuitsHeld(a, b)) return false;
    const i32 t = DealState.TrumpSuit;
    if (a != t && b != t) return false;
    ChosenSuit = a == t ? b : a;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return CanEstablishSuit() && RankOf(CurSeat, ChosenSuit, 2) >= kTen;
}

bool FindCashBeforeRuffSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || Count(p, s) != 0) continue;
        CurSuit = s;
        if (HasMasterCard()) found = s;
    }
    if (found == 0) return false;
    bool otherHeld = false;
    for (i32 s = 1; s <= 4 && !otherHeld; ++s) {
        if (!NotTheTrumpSuit(s) || s == found) continue;
        CurSuit = s;
        const i32 l2 = RankOf(CurSeat, s, 2), p2 = RankOf(p, s, 2);
        otherHeld = !IsCurSuitSideLong() && l2 != 0 && l2 < kTen && p2 != 0 && p2 < kTen;
    }
    if (!otherHeld || OppsOutOfLedSuit()) return false;
    ChosenSuit = found;
    return true;
}

bool FindSingletonHonourShortFit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || CombinedSuitLenOf(s) >= 5 || DealtRankOf(s, 1) < kTen || DealtRankOf(s, 2) != 0) continue;
        if (RankOf(p, s, 2) < kTen || PlayedRankOf(s, 1) != 0) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        ChosenSuit = s;
        SetDeclarerLeadPlan(CurSeat, DealState.TrumpSuit, true);
        return true;
    }
    return false;
}

bool FindTwoHonourSuitToLead()
{
    if (!IsSeat(CurSeat) || !TrumpsAllAccounted()) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        i32 honours = 0;
        for (i32 k = 1; k <= 4; ++k) {
            if (RankOf(CurSeat, s, k) >= kJack) ++honours;
            if (RankOf(p, s, k) >= kJack) ++honours;
        }
        if (honours != 2 || PlayedRankOf(s, 1) >= kJack || Count(CurSeat, s) == 0) continue;
        if (SuitContract) {
            bool onlyThese = Count(CurSeat, t) > 0;
            for (i32 o = 1; o <= 4; ++o)
                if (o != s && o != t && Count(CurSeat, o) > 0) onlyThese = false;
            if (!onlyThese) continue;
        }
        CurSuit = s;
        if (HoldsTwoHonoursInCurSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasSplitHonoursSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedRankOf(s, 2) >= kJack) continue;
        const i32 l1 = RankOf(CurSeat, s, 1), l2 = RankOf(CurSeat, s, 2), p1 = RankOf(p, s, 1), p2 = RankOf(p, s, 2);
        if ((l2 >= kJack && p1 < kJack) || (l1 >= kJack && p1 >= kJack && l2 < kJack && p2 < kJack)) return true;
    }
    return false;
}

bool PlanPartnerMasterWhereVoid()
{
    if (!IsSeat(CurSeat)) return false;
    if (!FindPartnerKingQueenSuit()) return false;
    const i32 kq = ChosenSuit;
    const i32 seat = LeadPlan.DeclSeat, suit = LeadPlan.DeclSuit;
    if (PlanPartnerMasterSuit() && Count(CurSeat, ChosenSuit) == 0 && PlayedRankOf(ChosenSuit, 1) != kAce) {
        ChosenSuit = kq;
        return true;
    }
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = suit;
    return false;
}

bool PlanSuitAllOurs()
{
    if (!IsSuit(PlanSuits[0])) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    return PlayedCount(false) + SideSuitLen() == 13;
}

bool PlanSuitTricksReachLevel()
{
    if (!IsSuit(PlanSuits[0]) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    const i32 tricks = CurSeat == kNorth || CurSeat == kSouth ? PlayCounts.TricksNS : 13 - PlayCounts.TricksNS;
    const i32 level = ContractLevelChar() - '0';
    return PartnerSuitLenCounted(false) + BidSeatTrumpLen() + tricks >= level;
}

} // namespace kestrix
