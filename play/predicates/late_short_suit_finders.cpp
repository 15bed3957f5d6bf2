#include "play/predicates/late_short_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 OwnLowestTrump()
{
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) ? OwnTop(t, HeldCountChecked(CurSeat, t)) : 0;
}

} // namespace

bool FindSideKingOrAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || (s == LongFitSuit && CardsPlayedByCurSeat() < 8)) continue;
        if (OwnTop(s, 1) >= kKing) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool TrumpsFirstSecondTouchSuit()
{
    CursorScope keep(CurSuit);
    return SuitContract && FindSecondTouchSuit() && CurSuit == DealState.TrumpSuit;
}

bool SecondTouchSuitFound()
{
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (FindSecondTouchSuit()) ++count;
    }
    return count >= 2;
}

bool ChooseLowTrumpHonour()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(t)) return false;
    for (i32 k = 5; k >= 2; --k) {
        if (OwnTop(t, k) >= kTen) {
            ChosenSuit = t;
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool FindSingletonUnderMissingAK()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || PlayedCountOf(s) >= 4 || !HoldsExactly(CurSeat, s, 1)) continue;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kKing)) continue;
        if (!RankAccountedForInSuit(s, kQueen) || !RankAccountedForInSuit(s, kJack) || CombinedSuitLenOf(s) < 5) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool TwoSuiterSecondCardSuit()
{
    i32 a = 0, b = 0;
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    // With two suits left the suit is the one that is not trumps (the
    // second when the first is trumps); otherwise the suit under the cursor.
    if (FindTwoSuitsHeld(a, b)) CurSuit = a == t ? b : a;
    const i32 s = CurSuit;
    if (!IsSuit(s) || s == t) return false;
    if (PartnerTopIsWinner(false)) return false;
    {
        CursorScope keep(ChosenSuit, CurSuit);
        if (!PartnerWinnerWhereVoid() || ChosenSuit == s) return false;
    }
    if (OwnLowestTrump() <= RankOf(p, t, 1) || !HasMasterCard()) return false;
    const i32 top = OwnTop(s, 1), second = OwnTop(s, 2), pt = RankOf(p, s, 1);
    if (RankAccountedForInSuit(s, top - 1) || !HoldsAtLeast(p, s, 2)) return false;
    // Partner's top card three below the master, the seat's second card two
    // below it: the second card can go first and partner's honour follows.
    if (pt != top - 3 || second != top - 2) return false;
    ChosenSuit = s;
    return true;
}

bool PlanLeadTowardKingViaTrump()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(t)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (OwnLowestTrump() >= RankOf(p, t, 1)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || OwnTop(s, 1) != kKing || !HoldsAtLeast(p, s, 1) || RankOf(p, s, 1) >= kKing) continue;
        if (PlayedRankOf(s, 1) == kAce) continue;
        SetDeclarerLeadPlan(p, s, true);
        ChosenSuit = t;
        return true;
    }
    return false;
}

bool FindShortTwoWinnerSuitQueenOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsAtLeast(CurSeat, s, 3) || !HoldsAtLeast(p, s, 3) || CombinedSuitLenOf(s) > 6) continue;
        CurSuit = s;
        if (!HasMasterCard() || !HasTwoTopWinners() || RankAccountedForInSuit(s, kQueen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
