// Pickers that name one card of CurSeat for the following rules: over the
// dummy and the winning card, the top trump, a ruff raised over partner's
// trumps, the lowest card that is no winner, a matched singleton, and a low
// card of a long suit in place of a discard.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/discards/entries.h"
#include "play/second_hand/entries.h"
#include "play/following/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SwitchDiscardToLongSuit()
{
    const bool declarer = IsDeclarer();
    if (!ChooseDiscard()) return false;
    const i32 x = ChosenSuit;
    CursorScope keep(CurSuit);
    CurSuit = x;
    const i32 t = DealState.TrumpSuit;
    if (HoldsAtLeast(CurPartner(), x, 1) || !HoldsAtLeast(CurPartner(), t, 2) || OwnRank(x, 3) < kJack || !HoldsAtLeast(CurSeat, x, 4) ||
        !(TrumpsAllAccounted() || SideTrumpLen >= 9))
        return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == x) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || RankAccountedFor(kQueen) || !HasMasterCard() || !PartnerTopIsWinner(false)) continue;
        const i32 slot = declarer ? CountedSuitLen(true) : BidSeatCurSuitLen();
        if (RankOf(CurPartner(), s, slot) >= kTen) continue;
        // The lowest card of the hand that plays.
        ChosenSuit = s;
        ChosenCardIdx = declarer ? BidSeatCurSuitLen() : CountedSuitLen(true);
        return true;
    }
    return false;
}

bool LowestCdOverDummyAndWinner()
{
    if (WinningCard.Suit != CurSuit) return false;
    const i32 dTop = RankOf(DummySeat(), CurSuit, 1);
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = OwnRank(CurSuit, k);
        if (r != 0 && r > dTop && r > WinningRank()) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool LowestCdAboveRankAndWinner(i32 rank)
{
    if (WinningCard.Suit != CurSuit) return false;
    for (i32 k = 13; k >= 2; --k) {
        const i32 r = OwnRank(CurSuit, k);
        if (r != 0 && r > rank && r > WinningRank()) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool LowestCdBeatsDummyTop()
{
    const i32 dTop = RankOf(DummySeat(), CurSuit, 1);
    for (i32 k = 13; k >= 1; --k) {
        CurCardIdx = k;
        const i32 r = OwnRank(CurSuit, k);
        if (r != 0 && r > dTop) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool LowestTrumpOverDummy()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 dTop = RankOf(DummySeat(), t, 1);
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = OwnRank(t, k);
        if (r != 0 && r > dTop) {
            ChosenCardIdx = k;
            ChosenSuit = t;
            return true;
        }
    }
    return false;
}

bool FindCheapestBeatIdx()
{
    if (!IsSuit(CurSuit)) return false;
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = OwnRank(CurSuit, k);
        if (r != 0 && CurSuit == WinningCard.Suit && r >= WinningRank()) {
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

void PlayTopTrump(bool& Done)
{
    CurSuit = DealState.TrumpSuit;
    CurCardIdx = 1;
    UpdateTrickWinner();
    Done = true;
}

void RaiseRuffOverPartnerTrump()
{
    const i32 t = DealState.TrumpSuit;
    CurSuit = ChosenSuit;
    const i32 p = CurPartner();
    const i32 d = DummyLedSuitLen(true), b = BidSeatCurSuitLen();
    const i32 mine = OwnRank(CurSuit, CurCardIdx);
    const bool raise = (PartnerLetter() == DummyLetter && b >= DummyTrumpLen() && d >= 1 && mine < RankOf(p, CurSuit, d)) ||
                       (BidLetter == DummyLetter && b >= 1 && d <= b && mine < RankOf(p, CurSuit, b));
    if (raise && CurCardIdx > 2 && !(mine >= kQueen && !TrumpsAllAccounted())) --CurCardIdx;
    CurSuit = t;
}

bool FindLowestNonWinnerIdx()
{
    for (i32 k = 13; k >= 1; --k) {
        CurCardIdx = k;
        if (OwnRank(CurSuit, k) != 0 && !CurCardIsWinner()) {
            CurCardIdx = k + 1;
            return true;
        }
    }
    CurCardIdx = 1;
    return CurCardIsWinner();
}

namespace {

bool TrySingletonSuit(i32 s)
{
    const i32 saved = CurSuit;
    CurSuit = s;
    if (!FindLowestNonWinnerIdx()) return true;
    CurSuit = saved;
    return false;
}

} // namespace

bool MatchedSingletonSuit()
{
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldLenRef(s) != 1 || CountedLenRef(s) != 1) continue;
        if (s != kSpades) {
            CursorScope keep(CurCardIdx);
            if (FindLowestNonWinnerIdx()) continue;
        }
        if (TrySingletonSuit(s)) return true;
    }
    return false;
}

} // namespace kestrix
