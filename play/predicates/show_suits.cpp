// The suits a defender shows partner with a card it plays: its marked long
// suit or a strong honour holding, an ace or a guarded king; the opening
// leader's other suit after a pre-empt.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

bool IsSideSuit(i32 s) { return IsSuit(s) && s != DealState.TrumpSuit; }

// Partner can be reached in the suit: the dummy follows, or ruffs it with
// trumps left (a void with trumps is still worth showing: partner may
// over-ruff).
bool DummyFollowsOrRuffs(i32 s)
{
    const i32 d = DummySeat();
    if (RankOf(d, s, 1) != 0) return true;
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && RankOf(d, t, 1) != 0;
}

} // namespace

i32 FindSuitToShow()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && SuitMarkedLong(s) && RankOf(CurSeat, s, 1) != 0) return s;
    for (i32 s = 1; s <= 4; ++s) {
        if (!IsSideSuit(s) || !DummyFollowsOrRuffs(s)) continue;
        const i32 a = RankOf(CurSeat, s, 1), b = RankOf(CurSeat, s, 2), c = RankOf(CurSeat, s, 3);
        const bool aceKing = a == kAce && b == kKing;
        const bool kingQueen = a == kKing && b == kQueen && c != 0;  // K-Q-J or K-Q-x
        if (aceKing || kingQueen) return s;
    }
    return 0;
}

i32 FindAceOrKingSuitToShow()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && s != ChosenSuit && RankOf(CurSeat, s, 1) == kAce && !SuitLedMark(s) &&
            DummyFollowsOrRuffs(s))
            return s;
    for (i32 s = 1; s <= 4; ++s)
        if (IsSideSuit(s) && s != ChosenSuit && RankOf(CurSeat, s, 1) == kKing && RankOf(CurSeat, s, 2) != 0 &&
            DummyFollowsOrRuffs(s))
            return s;
    return 0;
}

// After leading the suit of its own pre-empt, the leader's other suit to
// show partner: hearts, clubs or diamonds, in that order, that is not the
// hand's strictly longest suit, that the dealt hand holds, and that is
// neither the opponents' agreed strain, their second bid's strain nor
// trumps (a suit they want, or trumps, is no suit to ask partner for).
i32 OtherSuitAfterPreempt()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 longest = StrictlyLongestDealtSuit();
    const i32 agreed = SuitOfStrainLetter(OppAgreedSuit());
    TCallRec second = kEmptyCall;
    OppSecondBid(second);
    const i32 secondSuit = SuitOfStrainLetter(second.Strain);
    for (i32 s = 2; s <= 4; ++s) {
        if (s == longest || s == agreed || s == secondSuit || s == DealState.TrumpSuit) continue;
        if (DealtCountOf(s) > 0) return s;
    }
    return 0;
}

} // namespace kestrix
