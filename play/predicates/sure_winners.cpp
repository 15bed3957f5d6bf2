#include "play/predicates/sure_winners.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The count of one call and what it remembers: the seat in focus at entry
// (O), BidSeat at entry and the dummy.
struct TWinnerCount {
    i32 Count = 0;
    i32 O = 0, EntryBidSeat = 0, Dummy = 0;
};

void AddRunLength(TWinnerCount& w)
{
    const bool partnerNoLonger = PartnerSameLenInSuit() || PartnerShorterInSuit();
    if (w.Dummy == CurSeat && CountedSuitLen(true) > 0 && partnerNoLonger) w.Count += CountedSuitLen(true) - 1;
    else if (BidSeatCurSuitLen() > 0 && partnerNoLonger) w.Count += BidSeatCurSuitLen() - 1;
    else w.Count += PartnerSuitLenCounted(false) - 1;
}

bool CountLongSuitTricks(TWinnerCount& w)
{
    CursorScope keep(CurSeat, BidSeat);
    CurSeat = w.O;
    BidSeat = w.EntryBidSeat;
    const bool topHonours = SideDealtTopHonours(CurSuit, false);
    if (topHonours && IsCurSuitSideLong() && !PartnerSameLenInSuit()) {
        const i32 n = PartnerMatchesLength() ? PartnerSuitLenCounted(false) : SideSuitLen() - PartnerSuitLenCounted(false);
        if (n <= 0) return false;
        w.Count += n;
        if (!SuitContract && ContractLevel() < 6 && PlayedCount(false) < 2 && SideDealtTopHonours(CurSuit, false) &&
            CombinedSuitLen() == 7 && !PartnerSameLenInSuit() && !RankAccountedFor(kJack))
            w.Count -= 1;
        return true;
    }
    if (topHonours && IsCurSuitSideLong() && PartnerSameLenInSuit()) w.Count += BidSeatCurSuitLen() - 3;
    return false;
}

// The holding count of the seat in focus. (It used to switch CurSeat to
// the seat asked about and leave it there, so that the first pass counted
// that seat's winners instead of partner's and every winner twice.)
void CountHoldingWinners(TWinnerCount& w)
{
    const i32 t = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    if (!HasMasterCard()) return;
    w.Count += 1;
    const i32 ct = OwnRankInCurSuit(1), c2 = OwnRankInCurSuit(2), c3 = OwnRankInCurSuit(3), c4 = OwnRankInCurSuit(4);
    const i32 tTop = RankOf(t, CurSuit, 1), t2 = RankOf(t, CurSuit, 2), t3 = RankOf(t, CurSuit, 3);
    if (!HasTwoTopWinners()) {
        if (PartnerTopIsWinner(false) && c2 != 0) {
            w.Count += 1;
            const i32 run = PartnerTopRunCount();
            if (run >= 1) w.Count += run;
            return;
        }
        if (PlayedCount(false) + SideSuitLen() < 12 || c2 == 0) return;
        if (PartnerLetter() != DummyLetter && !BidSeatIsDefender()) w.Count += CountedSuitLen(true) - 1;
        else w.Count += BidSeatCurSuitLen() - 1;
        return;
    }
    const i32 seen = PlayedCount(false) + SideSuitLen();
    if (c4 == ct - 3) return AddRunLength(w);
    if (IsCurSuitSideLong() && c3 == ct - 3 && c2 != 0) return AddRunLength(w);
    if (IsCurSuitSideLong() && tTop == ct - 2 && HoldsAtLeast(t, CurSuit, 3) && HoldsAtLeast(CurSeat, CurSuit, 3))
        return AddRunLength(w);
    if (c3 + 1 == c2 || (c3 + 2 == c2 && IsRankPlayed(c3 + 1))) {
        w.Count += 2;
        return;
    }
    if (tTop + 1 == ct && t2 - 1 == t3) {
        w.Count += 2;
        return;
    }
    if (c3 != 0 && HoldsAtLeast(t, CurSuit, 1) && (seen >= 11 || (seen == 10 && PartnerTopIsWinner(false))))
        return AddRunLength(w);
    if (tTop + 1 == c2 && HoldsAtLeast(t, CurSuit, 3) && c3 != 0) {
        w.Count += 2;
        return;
    }
    if (CombinedSuitLen() < 7 && !BothOppsOutOfSuit() && !OppsOutOfLedSuit()) return;
    w.Count += 1;
}

void CountSuitWinners(TWinnerCount& w)
{
    const i32 p = PartnerSeat();
    if (!HoldsAtLeast(p, CurSuit, 1) && ChooseCashingSuit(true) && ChosenSuit == CurSuit) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b)) {
            if (CurSuit != a && HasMasterIn(a)) CountHoldingWinners(w);
            else if (CurSuit != b && HasMasterIn(b)) CountHoldingWinners(w);
        }
        return;
    }
    if ((!SuitContract || TrumpsAllAccounted()) && HasMasterCard() && CountLongSuitTricks(w)) return;
    CountHoldingWinners(w);
}

} // namespace

i32 PartnerTopRunCount()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    auto r = [p](i32 k) { return RankOf(p, CurSuit, k); };
    i32 n = 0;
    for (i32 k = 1; k <= 12; ++k) {
        if (r(k) != r(k + 1) + 1 && (r(k + 1) == 0 || n < 2 || PlayedCount(false) + SideSuitLen() < 11)) break;
        ++n;
    }
    return n;
}

bool HasWinnersForContract(i32 extra)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat, BidSeat);
    TWinnerCount w;
    w.O = CurSeat;
    w.EntryBidSeat = BidSeat;
    w.Dummy = DummySeat();
    CurSeat = PartnerOf(w.O);
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) CountSuitWinners(w);
    CurSeat = w.O;
    BidSeat = w.EntryBidSeat;
    CountBidSeatSuits();
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) CountSuitWinners(w);
    CurSuit = keep.Saved<0>();
    bool result;
    if (TrickPos > 2 && (!SuitContract || TrumpsAllAccounted()) && PartnerWinsTrick() && MakesContractWith(w.Count + 1))
        result = true;
    else
        result = MakesContractWith(w.Count + extra);
    // The held lengths describe BidSeat as it was on entry.
    BidSeat = w.EntryBidSeat;
    CountBidSeatSuits();
    return result;
}

bool PartnerHoldsTrickShortOfContract()
{
    if (TrickPos == 1) return true;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    const i32 saved = ChosenSuit;
    const bool result = WinningCard.Seat == PartnerSeat() && PartnerWinsTrick() && !HasWinnersForContract(1);
    if (!result) ChosenSuit = saved;
    return result;
}

bool SideHoldsTrickForContract()
{
    if (TrickPos < 2 || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = CurrentTrick[1].Suit;
    const i32 p = PartnerOf(CurSeat);
    bool partnerPlayed = false;
    for (i32 k = 1; k <= 4; ++k)
        if (CurrentTrick[k].Rank != 0 && CurrentTrick[k].Seat == p) partnerPlayed = true;
    const bool partnerWins = WinningCard.Seat == p && PartnerWinsTrick();
    const bool partnerToCome = !partnerPlayed && HoldsAtLeast(CurSeat, CurSuit, 1) && PartnerTopIsWinner(false);
    return (partnerWins || partnerToCome) && HasWinnersForContract(1);
}

} // namespace kestrix
