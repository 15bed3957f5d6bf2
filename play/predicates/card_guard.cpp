// The guard at the points where a computer card is finally played: the card
// named by the cursors must be one the seat holds and must follow suit when
// the seat can. A rule chain that named nothing, an empty slot or a revoke is
// replaced by a plain legal card, and the replacement is counted.
#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

long CardGuardActivations = 0;
TCardGuardCounts CardGuardByPosition;

// The opening lead is the first card of the deal: no seat has played yet.
static bool OpeningLeadNow()
{
    return TrickPos == 1 && PlayCounts.PlayedN + PlayCounts.PlayedE + PlayCounts.PlayedS + PlayCounts.PlayedW == 0;
}

static void CountActivation()
{
    ++CardGuardActivations;
    switch (TrickPos) {
    case 1: ++(OpeningLeadNow() ? CardGuardByPosition.Opening : CardGuardByPosition.Lead); break;
    case 2: ++CardGuardByPosition.Second; break;
    case 3: ++CardGuardByPosition.Third; break;
    default: ++CardGuardByPosition.Fourth; break;
    }
}


// The legal card a seat plays when its rules gave none: the lowest card of
// the suit led, else the lowest card of its longest suit other than trumps
// (the first such suit on a tie), else its lowest trump.
static bool PlainLegalCard(i32 seat)
{
    i32 led = TrickPos > 1 ? CurrentTrick[1].Suit : 0;
    i32 suit = 0;
    if (IsSuit(led) && HeldCount(seat, led) > 0) suit = led;
    if (suit == 0) {
        i32 best = 0;
        for (i32 s = 1; s <= 4; ++s) {
            if (s == DealState.TrumpSuit) continue;
            i32 n = HeldCount(seat, s);
            if (n > best) {
                best = n;
                suit = s;
            }
        }
    }
    if (suit == 0 && IsSuit(DealState.TrumpSuit) && HeldCount(seat, DealState.TrumpSuit) > 0)
        suit = DealState.TrumpSuit;
    if (suit == 0) return false;
    CurSeat = seat;
    CurSuit = suit;
    CurCardIdx = HeldCount(seat, suit);
    ChosenSuit = CurSuit;
    ChosenCardIdx = CurCardIdx;
    return true;
}

static bool ChosenCardIsLegal(i32 seat)
{
    if (CurSeat != seat || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return false;
    const TCardRec& c = Hands[seat][CurSuit][CurCardIdx];
    if (c.Rank == 0 || c.Suit != CurSuit) return false;
    i32 led = TrickPos > 1 ? CurrentTrick[1].Suit : 0;
    if (IsSuit(led) && c.Suit != led && HeldCount(seat, led) > 0) return false;  // a revoke
    return true;
}

bool GuardSeatCard(i32 seat, bool chosen)
{
    if (seat < 1 || seat > 4) return false;
    if (chosen && ChosenCardIsLegal(seat)) return true;
    bool any = PlainLegalCard(seat);
    if (any) CountActivation();
    return any;
}


} // namespace kestrix
