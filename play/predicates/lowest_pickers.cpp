#include "play/predicates/lowest_pickers.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

bool ChooseLowestHonourCd()
{
    for (i32 k = 13; k >= 1; --k)
        if (RankOf(CurSeat, ChosenSuit, k) >= kTen) {
            ChosenCardIdx = k;
            return true;
        }
    return false;
}

i32 ChooseTopOfLongFitSuit()
{
    CurSuit = LongFitSuit;
    if (CurSuit == 0) return 0;
    CurCardIdx = 1;
    if (!HoldsAtLeast(CurSeat, CurSuit, 1)) return 0;
    ChosenCardIdx = 1;
    return 1;
}

bool ChooseLowestOtherSuitCd()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (SideHasMasterCard() || !HoldsExactly(CurSeat, CurSuit, 2) || RankOf(CurSeat, CurSuit, 1) < kJack ||
        HoldsAtLeast(PartnerOf(CurSeat), CurSuit, 2) || PlayedCount(false) + SideSuitLen() >= 11)
        return false;
    // Up to three candidates, one per other suit in suit order; an empty
    // candidate ranks above every card.
    constexpr i32 kNone = 33;
    i32 rank[3] = {kNone, kNone, kNone}, suit[3] = {0, 0, 0};
    i32 n = 0;
    const i32 chosen = ChosenSuit;
    for (i32 s = 1; s <= 4 && n < 3; ++s) {
        if (s == chosen) continue;
        CurSuit = s;
        SetCardIdxToSuitLen();
        if (CurCardIdx > 0) {
            rank[n] = RankOf(CurSeat, s, CurCardIdx);
            suit[n] = s;
            ++n;
        }
    }
    if (n == 0) return false;
    const i32 pick = (rank[0] <= rank[1] && rank[0] <= rank[2]) ? 0 : (rank[1] <= rank[0] && rank[1] <= rank[2]) ? 1 : 2;
    ChosenSuit = suit[pick];
    CurSuit = suit[pick];
    SetCardIdxToSuitLen();
    return true;
}

void TrySignalCard(bool& Done)
{
    const i32 suit = CurSuit, idx = CurCardIdx;
    ChooseSignalCard(Done);
    if (!Done) {
        CurSuit = suit;
        CurCardIdx = idx;
    }
}

bool FindLongSuitLowSpot()
{
    CursorScope keep(CurSuit, CurCardIdx);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong()) continue;
        if (ChooseLowestCard(true) != 0 && RankOf(CurSeat, s, ChosenCardIdx) < kTen) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool OneLiveSuitLeft()
{
    if (!FindLongSuitLowSpot()) return false;
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(CurSeat, s, 1) || (HoldsExactly(CurSeat, s, 1) && HasMasterCard())) ++n;
    }
    return n == 3;
}

bool LeadHonourThroughWeakDummy()
{
    const i32 d = DummySeat();
    i32 found = 0;
    for (i32 s = 1; s <= 4 && found == 0; ++s) {
        if (s == DealState.TrumpSuit || s == OpeningLd.Suit) continue;
        const i32 top = RankOf(d, s, 1);
        const i32 bid = BidHand[s][1].Rank;
        if (HoldsAtLeast(d, s, 3) && top != 0 && top <= kNine && BidHand[s][3].Rank != 0 && BidHand[s][4].Rank == 0 &&
            (bid == kQueen || bid == kJack))
            found = s;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    if (DefeatsContractWith(2) && ChooseLowestCd()) return true;
    LeadPlan.DefSuit = found;
    LeadPlan.DefSeat = CurSeat;
    ChosenCardIdx = 1;
    return true;
}

bool BelowDummyTopSequence(i32& nextRank)
{
    const i32 d = DummySeat();
    auto r = [d](i32 k) { return RankOf(d, CurSuit, k); };
    nextRank = 0;
    i32 low = 0;
    for (i32 k = 1; k <= 12; ++k) {
        if (r(k) == kAce && r(k + 1) == 0) {
            nextRank = r(2);
            low = 13;
        } else if (r(k) != r(k + 1) + 1) {
            break;
        } else {
            nextRank = r(k + 2);
            low = r(k + 1);
        }
    }
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    return top < low || top < nextRank;
}

i32 TopSequenceLowRank()
{
    if (HoldsExactly(CurSeat, CurSuit, 1)) return RankOf(CurSeat, CurSuit, 1);
    i32 last = 0;
    for (i32 k = 1; k <= 12 && RankOf(CurSeat, CurSuit, k) - 1 == RankOf(CurSeat, CurSuit, k + 1); ++k)
        last = RankOf(CurSeat, CurSuit, k + 1);
    return last;
}

i32 BottomOfTopSequence()
{
    i32 k = 1;
    while (k < 13 && RankOf(CurSeat, CurSuit, k + 1) != 0 &&
           RankOf(CurSeat, CurSuit, k + 1) + 1 == RankOf(CurSeat, CurSuit, k))
        ++k;
    return RankOf(CurSeat, CurSuit, k);
}

i32 PlayedRunFromAceEnd()
{
    if (!IsSuit(CurSuit) || PlayedRankOf(CurSuit, 1) != kAce) return 0;
    if (PlayedRankOf(CurSuit, 2) != kKing) return 13;
    i32 last = 0;
    for (i32 k = 1; k <= 12 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1; ++k)
        last = PlayedRankOf(CurSuit, k + 1);
    return last;
}

bool FindSlamSuitLowCard()
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = ChosenSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) && IsSlamSuitMarked() && RankOf(CurSeat, s, 1) < kQueen && !HasMasterCard() &&
            ChooseLowestCd())
            return true;
    }
    return false;
}

void LeadLowInSlamSuit()
{
    CurSuit = ChosenSuit = FirstSlamMarkedSuit();
    ChosenCardIdx = 0;
    if (BidLetter != DummyLetter) {
        if (CountedSuitLen(true) < BidSeatCurSuitLen() && PartnerTopIsWinner(false)) ChooseLowestCd();
        return;
    }
    CursorScope keep(CurSeat, BidSeat);
    CountPartnerSuits();
    BidSeat = CurSeat;
    const i32 a = CountedSuitLen(true), b = BidSeatCurSuitLen();
    CountPartnerSuits();
    if (b <= a && b > 0 && PartnerTopIsWinner(false)) ChooseLowestCd();
}

} // namespace kestrix
