#include "play/predicates/side_holdings.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// The length of the hand to play in a suit: the dummy's counted length
// when the dummy plays, else BidSeat's held length.
static i32 HandToPlayLenOf(i32 suit) { return BidLetter == DummyLetter ? CountedLenRef(suit) : HeldLenRef(suit); }

bool NoSuitBesideTrumpsAndChosen()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSuit(ChosenSuit) || ChosenSuit == t) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != ChosenSuit && HandToPlayLenOf(s) != 0) return false;
    return true;
}

bool OnlyTrumpsAndChosenSuitLeft()
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && IsSuit(ChosenSuit) && HoldsAtLeast(CurSeat, t, 1) && HoldsAtLeast(CurSeat, ChosenSuit, 1) &&
           NoSuitBesideTrumpsAndChosen();
}

bool OppsHoldLastCard()
{
    if (!IsSuit(CurSuit)) return false;
    if (IsSeat(BidSeat) && BidSeat == DummySeat()) {
        SavedSeat = CurSeat;
        CountPartnerSuits();
        const bool r = PlayedCount(false) + CountedSuitLen(true) + BidSeatCurSuitLen() == 12;
        BidSeat = SavedSeat;
        CurSeat = SavedSeat;
        return r;
    }
    return PlayedCount(false) + CountedSuitLen(true) + BidSeatCurSuitLen() == 12;
}

void CountedTrumpLenInto(i32& n)
{
    if (IsSuit(DealState.TrumpSuit)) n = DummyTrumpLen();
}

bool CountedTrumpsHeld() { return IsSuit(DealState.TrumpSuit) && DummyTrumpLen() != 0; }

// In notrump the dummy holds no trumps: every suit it is void in counts.
i32 DummyVoidSuitHeld()
{
    if (CountedTrumpsHeld()) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && CountedLenRef(s) == 0 && HoldsAtLeast(CurSeat, s, 1)) return s;
    return 0;
}

bool FindDummySingletonSuitHeld()
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(CurSeat, s, 1) && HoldsExactly(d, s, 1)) {
            CurSuit = s;
            return true;
        }
    return false;
}

bool DummyHasSecondSingleton()
{
    CursorScope keep(CurSuit);
    if (!FindDummySingletonSuitHeld()) return false;
    const i32 first = CurSuit, d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (s != first && HoldsExactly(d, s, 1)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool DummyHoldsLedSuit()
{
    const i32 seat = CurSeat, bid = BidSeat, suit = CurSuit;
    const i32 declarer = Auction.DeclarerSeat;
    if (!IsSeat(declarer)) return false;
    BidSeat = PartnerOf(declarer);
    CountBidSeatSuits();
    const i32 n = HeldLenOfLedSuit();
    BidSeat = declarer;
    CurSuit = suit;
    CurSeat = seat;
    CountBidSeatSuits();
    BidSeat = bid;
    return n != 0;
}

i32 HeldLenOfLedSuit()
{
    CurSuit = LeadCard.Suit;
    return BidSeatCurSuitLen();
}

i32 FindPartnerSingleton()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsExactly(p, s, 1) && RankOf(CurSeat, s, 1) == kAce) return s;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsExactly(p, s, 1)) return s;
    return 0;
}

bool PlanPartnerMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 entrySuit = CurSuit;
    const i32 remembered = RememberedSuitForSide();
    const i32 partner = PartnerOf(CurSeat);
    CurSeat = partner;
    for (i32 s = 4; s >= 1; --s) {
        if (s == remembered) continue;
        CurSuit = s;
        if (HasMasterCard()) {
            ChosenSuit = s;
            LeadPlan.DeclSeat = partner;
            LeadPlan.DeclSuit = entrySuit;
            return true;
        }
    }
    return false;
}

bool TrumpNotSideLong() { return !IsTrumpSideLongSuit(); }

i32 CountedLongestSuit() { return CountedHandLongestSuit(); }

} // namespace kestrix
