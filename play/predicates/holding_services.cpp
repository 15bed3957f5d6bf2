#include "play/predicates/holding_services.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool PartnerTopIsMaster()
{
    const i32 p = PartnerSeat();
    const i32 top = RankOf(p, CurSuit, 1);
    if (top == kAce) return true;
    if (top != kKing) return false;
    if (RankOf(CurSeat, CurSuit, 1) == kAce) return true;
    return PlayedRankOf(CurSuit, 1) == kAce && WinningCard.Rank != kAce;
}

bool DummyTrumpDuel()
{
    const i32 t = DealState.TrumpSuit;
    const i32 d = DummySeat();
    if (TrickPos != 2 || !SuitContract || CurSuit != t || DummyLedThisTrick()) return false;
    if (PlayedCount(true) + BidSeatTrumpLen() + DummyTrumpLen() != 13) return false;
    const i32 top = RankOf(CurSeat, t, 1);
    return top > RankOf(d, t, 2) && top < RankOf(d, t, 1) && RankOf(CurSeat, t, 2) > WinningCard.Rank;
}

bool FindTenFitQueenOutSuit()
{
    CursorScope keep(CurSuit);
    const i32 p = PartnerSeat();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() != 10 || RankAccountedFor(kQueen)) continue;
        if (RankOf(p, s, 1) < kKing || RankOf(p, s, 2) < kNine) continue;
        if (DealtCountOf(s) > 4) continue;
        const bool fourth = RankOf(CurSeat, s, 4) >= kNine;
        const TCardRec& only = PlayedCards[s][1];
        const bool third = RankOf(CurSeat, s, 3) >= kNine && only.Rank >= kNine && only.Seat == CurSeat &&
                           PlayedRankOf(s, 2) == 0;
        if (fourth || third) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool OppRuffingLedSuit()
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && CurrentTrick[1].Suit != t && WinningCard.Suit == t && WinningCard.Seat != PartnerSeat();
}

bool LedSuitAllOurs()
{
    CurSuit = CurrentTrick[1].Suit;
    return PlayedCount(false) + SideSuitLen() == 13;
}

bool LowestCardBeatingWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurSuit != WinningCard.Suit) return false;
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = RankOf(CurSeat, CurSuit, k);
        if (r != 0 && r >= WinningCard.Rank) {
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

bool NoteAceQueenSuit()
{
    if (CombinedSuitLen() < 8 || RankOf(CurSeat, CurSuit, 1) != kAce || RankOf(CurSeat, CurSuit, 2) != kQueen)
        return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kJack)) return false;
    if (!OppFirstBidByLHO() || !IsBlankCallLetter(OppOvercaller()) || IsCurSuitSideLong()) return false;
    EightFitSuit = CurSuit;
    return true;
}

bool PlanSingletonForPartnerRuff()
{
    const i32 t = DealState.TrumpSuit;
    const i32 p = PartnerSeat();
    const i32 entry = CurSuit;
    i32 partnerSide = 0;
    if (!SuitContract || !PartnerTrumpsAndOneSuit(partnerSide)) return false;
    if (RankOf(CurSeat, t, 3) != kJack || !HoldsAtLeast(p, t, 3) || !OppsHoldTopTrump()) return false;
    if (!FindSideSingleton() || HoldsAtLeast(p, ChosenSuit, 1)) return false;
    bool open = false;
    for (i32 s = 1; s <= 4 && !open; ++s) {
        if (s == t || s == entry || s == ChosenSuit) continue;
        CurSuit = s;
        open = !SideHasMasterCard();
    }
    CurSuit = entry;
    if (!open) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = p;
    PlanSuits[0] = t;
    RuffPlanF = true;
    PlanHoldF = true;
    return true;
}

} // namespace kestrix
