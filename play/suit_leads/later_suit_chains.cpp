// The lead in a suit both opponents have shown out of: cash it toward
// partner's shorter holding, lead the top trump at the end, lead low from
// the defender's K-Q-x, or lead the top card of the suit.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/dummy_is_cur_seat_lho.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;

struct TOppsVoidFacts {
    i32 Suit = 0;     // the suit both opponents are out of
    i32 Trumps = 0;   // 0 in notrump
    bool Def = false;
};

bool LowestOf(i32 s, bool& Done)
{
    CurSuit = s;
    return LowestOfCurSuit(Done);
}

bool CashTowardPartnersShorterHolding(bool& Done, const TOppsVoidFacts& f)
{
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (!HasMasterCard() || !HeHolds(f.Suit, 2) || !PartnerShorterInSuit()) return false;
    return LowestOf(f.Suit, Done);
}

// The dummy, CurSeat's left or right-hand opponent, has shown out of the
// suit (CurSuit, for the right-hand side).
bool DummyMarkedOut(i32 s)
{
    if (DummyIsCurSeatLho()) return LhoOutOfSuitOf(s);
    return DummySeat() == RhoOf(CurSeat) && RhoOutOfSuit();
}

bool TopTrumpAtTheEnd(bool& Done, const TOppsVoidFacts& f)
{
    const i32 t = f.Trumps, s = f.Suit, d = DummySeat();
    if (CardsPlayedByCurSeat() != 11 || !IsSuit(t) || s == t || !IHold(t, 1)) return false;
    const bool dummyOut = f.Def && !HoldsAtLeast(d, s, 1) && !HoldsAtLeast(d, t, 1) && DummyMarkedOut(s);
    if (!HasMasterCard() && !dummyOut) return false;
    if (TrumpsAllAccounted() || OppsHoldTopTrump()) return false;
    return Top(t, Done);
}

bool LowFromKingQueen(bool& Done, const TOppsVoidFacts& f)
{
    if (!SuitContract || TrumpsAllAccounted() || !f.Def || !FindKQxSuit()) return false;
    const i32 s = ChosenSuit;
    if (PlayedCountOf(s) >= 2 || OppOutOfSuitOf(s) || OwnHeld(s) + CountedLenRef(s) >= 9) return false;
    return DecideLowestCard(Done);
}

bool TopOfTheSuit(bool& Done, const TOppsVoidFacts& f)
{
    if (!SuitContract && !HasMasterCard() && !f.Def) return false;
    return Top(f.Suit, Done);
}

bool LowTowardPartnersWinner(bool& Done, const TOppsVoidFacts& f)
{
    return PartnerTopIsWinner(false) && LowestOf(f.Suit, Done);
}

} // namespace

void OppsVoidSuitRules(bool& Done)
{
    CursorScope keep(CurSuit);
    TOppsVoidFacts f;
    f.Suit = BothOppsOutOfSomeSuit();
    if (!IsSuit(f.Suit)) return;
    CurSuit = f.Suit;
    f.Trumps = SuitContract ? DealState.TrumpSuit : 0;
    f.Def = BidSeatIsDefender();
    using Rule = RuleFn<const TOppsVoidFacts>;
    constexpr Rule kRules[] = {CashTowardPartnersShorterHolding, TopTrumpAtTheEnd, LowFromKingQueen, TopOfTheSuit,
                               LowTowardPartnersWinner};
    for (Rule r : kRules)
        if (r(Done, f)) return;
}

} // namespace kestrix
