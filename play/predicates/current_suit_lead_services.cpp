#include "play/predicates/current_suit_lead_services.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

bool SideHoldsRank(i32 s, i32 rank)
{
    const i32 seats[] = {CurSeat, PartnerOf(CurSeat)};
    for (i32 seat : seats)
        for (i32 k = 1; k <= 13 && RankOf(seat, s, k) != 0; ++k)
            if (RankOf(seat, s, k) == rank) return true;
    return false;
}

} // namespace

i32 ChooseLowestSideCdInCurSuit()
{
    CurSeat = SavedSeat;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || TrumpSuitIs(CurSuit)) return 0;
    const i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 0) return 0;
    CurCardIdx = n;
    ChosenCardIdx = n;
    return n;
}

bool DummyHoldsTrumps()
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && IsSuit(t) && CountedLenRef(t) != 0;
}

bool FindShortSideAKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || OwnTop(s, 1) < kJack || RankOf(p, s, 1) < kJack) continue;
        const i32 together = CombinedSuitLenOf(s);
        const bool five = together == 5 && HoldsAtLeast(CurSeat, s, 2) && HoldsAtLeast(p, s, 2) && SideHoldsRank(s, kJack);
        const bool three = together == 3;  // both hold it: their tops are read above
        if (!five && !three) continue;
        if (!SideHoldsRank(s, kAce) || !SideHoldsRank(s, kKing) || !SideHoldsRank(s, kQueen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindShortMasterSequenceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || !NotTheTrumpSuit(s) || CombinedSuitLenOf(s) > 5) continue;
        if (!HasMasterIn(s) || OwnTop(s, 2) != OwnTop(s, 1) - 1 || HoldsAtLeast(p, s, 2)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool NotePartnerHonourSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || PlayedRankOf(s, 1) == kAce) continue;
        const bool aceTen = OwnTop(s, 1) == kAce && OwnTop(s, 2) >= kTen && OwnTop(s, 3) != 0 && OwnTop(s, 3) < kTen
            && HoldsAtLeast(p, s, 2) && RankOf(p, s, 1) >= kTen;
        const bool king = OwnTop(s, 1) == kKing && HoldsAtLeast(p, s, 1) && RankOf(p, s, 1) != kAce;
        if (!aceTen && !king) continue;
        SetDeclarerLeadPlan(p, s, true);
        return true;
    }
    return false;
}

bool PlaySideSuitOfTwoSuiter(i32 a, i32 b)
{
    if (!IsSeat(CurSeat)) return false;
    CurSuit = TrumpSuitIs(a) ? b : a;
    const i32 s = CurSuit, t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    if (!IsSuit(s) || !HoldsAtLeast(CurSeat, s, 1)) return false;
    if (!PartnerTopIsWinner(false) && !HoldsAtLeast(p, s, 2) && HoldsAtLeast(CurSeat, s, 2) && PlayedCountOf(s) < 2
        && HoldsAtLeast(p, t, 2) && !HasTwoTopWinners()) {
        ChosenSuit = s;
        ChosenCardIdx = 1;
        return true;
    }
    if (PartnerTopIsWinner(false) || (HoldsAtLeast(p, t, 1) && HoldsAtLeast(p, s, 1))) return ChooseLowOrTopCd() != 0;
    if (HasMasterCard() && PlayedCountOf(s) < 8 && !OppOutOfCurSuit()) {
        ChosenSuit = s;
        ChosenCardIdx = 1;
        return true;
    }
    return false;
}

} // namespace kestrix
