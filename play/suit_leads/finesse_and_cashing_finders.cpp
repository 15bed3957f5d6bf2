#include "play/suit_leads/finesse_and_cashing_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

// The side suits other than `excludeSuit` where neither hand can lose a
// trick to a defender's honour: both tops below the queen, or one hand's
// ace with the other void.
bool HarmlessSideSuit(i32 s)
{
    const i32 mine = OwnRank(s, 1), his = CurPartnerRank(s, 1);
    return (mine < kQueen && his < kQueen) || (mine == kAce && his == 0) || (his == kAce && mine == 0);
}

// The first side suit passing `test` becomes ChosenSuit and FinesseSuit.
template <typename Test>
bool ChooseFinesseSuit(Test test)
{
    if (!IsSeat(CurSeat) || !ChooseFirstSuit(test, ScanSuits::SideOnly)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

} // namespace

bool TrumpBelowPartnerTopOut()
{
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(t)) return true;
    const i32 top = CurPartnerRank(t, 1);
    // No trump of partner's, or partner's two: no card below it to be out.
    if (top <= kTwo) return true;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return !RankAccountedFor(top - 1);
}

bool PlanPartnerAKQSuit()
{
    ChosenSuit = CurSuit;
    const i32 s = CurSuit, t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(s) || CurPartnerRank(s, 3) != kQueen) return false;
    if (OppsHoldTopTrump() || !TrumpBelowPartnerTopOut() || CurPartnerRank(t, 1) != 0) return false;
    if (!OppsHoldTrumpCount(2) || !FindPartnerEntry(true)) return false;
    PlanSuits[0] = s;
    return true;
}

bool OtherSideSuitsHarmless(i32 excludeSuit)
{
    if (!IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != excludeSuit && !TrumpSuitIs(s) && HarmlessSideSuit(s)) ++n;
    return n == 2;
}

bool FindJackTowardKingSuit()
{
    return ChooseFinesseSuit([](i32 s) {
        return !RankAccountedFor(kQueen) && CurPartnerRank(s, 1) == kKing && PartnerHoldsAtLeast(s, 2) &&
               OwnRank(s, 1) == kJack && OtherSideSuitsHarmless(s);
    });
}

bool FindJackTowardKingTenSuit()
{
    return ChooseFinesseSuit([](i32 s) {
        return !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) && CurPartnerRank(s, 1) == kKing &&
               CurPartnerRank(s, 2) == kTen && PartnerHoldsAtLeast(s, 3) && OwnRank(s, 1) == kJack &&
               OwnHoldsAtLeast(s, 2) && OtherSideSuitsHarmless(s);
    });
}

bool FindTwoTopCashSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 top = OwnRank(s, 1), second = OwnRank(s, 2);
            if (!HasMasterCard() || second == 0) return false;
            const bool touching = second == top - 1 || (second == top - 2 && IsRankPlayed(top - 1));
            return touching && PlayedPlusSideLen() >= 11;
        },
        ScanSuits::SideOnly);
}

bool FindRunningSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            if (PartnerHoldsAtLeast(s, 3)) return false;
            if (OwnRank(s, 4) == kJack && CombinedSuitLen() >= 7) return true;
            return OwnRank(s, 3) >= kJack && CurPartnerRank(s, 1) >= kJack && CombinedSuitLen() >= 6;
        },
        ScanSuits::SideOnly);
}

bool QueenJackOutRunningSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kJack)) return false;
    if (!RankAccountedFor(kTen) || !RankAccountedFor(kKing)) return false;
    return FindRunningSuitPartnerShort();
}

bool StrongSuitPartnerMatches()
{
    CursorScope keep(CurSuit);
    CurSuit = FindStrongSideSuit();
    return CurSuit != 0 && PartnerMatchesLength();
}

} // namespace kestrix
