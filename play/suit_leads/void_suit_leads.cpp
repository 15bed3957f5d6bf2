// The leads in a suit both opponents are known to be void in: a suit they
// cannot ruff, one the next hand cannot ruff, or one the side can ruff.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/suit_leads/lead_in_suit.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

struct TVoids {
    i32 X = 0, Y = 0, T = 0;
    bool Void(i32 seat, i32 suit) const { return IsSuit(suit) && KnownVoidsOf(seat)[suit]; }
    bool EitherVoid(i32 s) const { return Void(X, s) || Void(Y, s); }
    bool OppTrumpVoid(i32 s) const
    {
        if (!Void(X, T)) return false;
        const bool x = Void(X, s), y = Void(Y, s);
        return x != y || (x && y && Void(Y, T));
    }
    bool NextPlayerVoidInTrumps() const
    {
        const WideChar next = NextSeatLetter();
        return (Void(X, T) && SeatToLetter(X) == next) || (Void(Y, T) && SeatToLetter(Y) == next);
    }
};

void TryLowOrTop(bool& done)
{
    if (ChooseLowOrTopCd() != 0) done = true;
}

void Lead(i32 suit, bool& done)
{
    CurSuit = suit;
    TryLowOrTop(done);
}

void RuffCheck(i32 suit, bool& done)
{
    CurSuit = suit;
    if (CanRuffCurSuit()) TryLowOrTop(done);
}

} // namespace

void VoidSuitLeadRules(i32 voidSuit, bool& done)
{
    if (!IsSeat(CurSeat)) return;
    const bool eastWest = IsEastWest(CurSeat);
    TVoids v{eastWest ? kNorth : kEast, eastWest ? kSouth : kWest,
             TrumpsAllAccounted() || !IsSuit(DealState.TrumpSuit) ? 0 : DealState.TrumpSuit};
    // The first rule of a case acts whatever the flag holds; each later one
    // only while nothing is decided.
    bool first = true;
    const auto mayTry = [&first, &done]() {
        const bool ok = first || !done;
        first = false;
        return ok;
    };
    if (v.T == 0) {
        for (i32 s = 1; s <= 4; ++s) {
            if (s == DealState.TrumpSuit || !v.EitherVoid(s)) continue;
            if (eastWest && s != voidSuit) continue;
            if (mayTry()) Lead(s, done);
        }
        return;
    }
    if (eastWest && v.T == kSpades && mayTry() && v.Void(kNorth, kSpades) && SeatToLetter(kNorth) == NextSeatLetter())
        RuffCheck(kHearts, done);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == v.T) continue;
        if (mayTry() && v.OppTrumpVoid(s)) Lead(s, done);
        if (mayTry() && v.NextPlayerVoidInTrumps()) RuffCheck(s, done);
    }
}

} // namespace kestrix
