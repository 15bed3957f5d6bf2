#include "play/predicates/trump_safety_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

// The cards of the suit neither the side nor the played cards account for.
i32 OppsHeldIn(i32 s) { return 13 - PlayedCountOf(s) - SideSuitLenOf(s); }

} // namespace

bool FindAKOppositeJ9Suit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        if (!IsCurSuitSideLong() || RankAccountedForInSuit(s, kQueen)) return false;
        const i32 p = CurPartner();
        const bool kingHere = OwnRank(s, 2) == kKing && RankOf(p, s, 1) == kJack && RankOf(p, s, 2) == kNine;
        const bool kingThere = RankOf(p, s, 2) == kKing && OwnRank(s, 1) == kJack && OwnRank(s, 2) == kNine;
        return kingHere || kingThere;
    });
}

bool LeaderTenaceInChosenSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || !OppsDefeatWith(1, false)) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit, p = CurPartner();
    CurSuit = s;
    const i32 top = OwnRank(s, 1), second = OwnRank(s, 2), theirs = RankOf(p, s, 1);
    // The gap: one missing card between the leader's top two, still out.
    const bool gap = top != 0 && second != 0 && top - second == 2 && !RankAccountedForInSuit(s, top - 1);
    if (!gap || !HoldsAtLeast(p, s, 2) || OppsHeldIn(s) < 2) return false;
    if (theirs < second) return true;
    const bool equal = theirs > top ? AreRanksEquivalent(theirs, top) : AreRanksEquivalent(top, theirs);
    return PartnerTopIsWinner(false) && equal && OwnHoldsAtLeast(s, 3) && PartnerShorterInSuit() && !RhoOutOfSuit();
}

bool TrumpsOutrankLhoSecond()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    const i32 lhoSecond = RankOf(LhoOf(CurSeat), t, 2);
    if (OwnRank(t, 2) <= lhoSecond && CurPartnerRank(t, 1) <= lhoSecond) return false;
    if (LongestSideLongSuit(true) != 0) {
        PlanHoldF = true;
        RuffPlanF = true;
    }
    return true;
}

bool WeakSuitPartnerCanRuff()
{
    if (!IsSeat(CurSeat) || !FindWeakSuitPartnerVoid()) return false;
    CursorScope keep(CurSuit);
    const i32 w = ChosenSuit;
    CurSuit = w;
    return PartnerHoldsAtLeast(DealState.TrumpSuit, 1) && PlayedCountOf(w) < 9 && !HasMasterCard()
           && CombinedSuitLen() <= 6 && !RhoOutOfSuit();
}

bool LongSuitTopsRankOut(i32 rank)
{
    const i32 l = LongestSideLongSuit(true);
    if (!IsSeat(CurSeat) || !IsSuit(l)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    if (RankAccountedFor(rank) || OwnRank(l, 1) < kKing || CurPartnerRank(l, 1) < kKing || !PartnerMatchesLength())
        return false;
    ChosenSuit = l;
    return true;
}

bool PartnerHonourSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    return AnySuitPasses(
        [](i32 s) {
            const i32 p = CurPartner();
            const bool kingQueen = RankOf(p, s, 2) == kQueen && HoldsAtLeast(p, s, 3);
            const bool queenJack = RankOf(p, s, 2) == kJack && HoldsAtLeast(p, s, 4) && !RankAccountedForInSuit(s, kKing);
            if (!kingQueen && !queenJack) return false;
            const i32 mine = OwnHeld(s);
            if (mine != 0 && OwnRank(s, mine) >= RankOf(p, s, 1)) return false;
            return !RankAccountedForInSuit(s, kAce) && !(SuitContract && OppOutOfSuitOf(s));
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
