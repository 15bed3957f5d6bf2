// The defenders' leads that carry a suit-preference message: the top or the
// second card of the chosen suit, a signal card or the usual card, the
// switch partner's card to the last trick asks for, and the return of
// partner's suit with a card that shows the leader's own suit.
#include "core/play_state.h"
#include "core/vocabulary.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_pref_target.h"

namespace kestrix {

void LeadTopOrSecondCd(bool& Done)
{
    // The top card only when the leader holds the suit: no card from an empty slot.
    if (!DecideHeldTop(Done)) return;
    const i32 c = ChosenSuit, d = DummySeat();
    if (!(HoldsAtLeast(d, c, 2) || !DummyHoldsSuit(DealState.TrumpSuit)) || !SuitPrefAsksForSecondCd()) return;
    if (OwnRank(c, 2) == 0) return;
    ChosenCardIdx = 2;
    SuitToNote = FindSuitPrefTargetSuit();
    NoteOwnSuitSlot();
}

void SignalOrLowInCurSuit(bool& Done)
{
    ChooseSignalCard(Done);
    if (Done) {
        ChosenSuit = CurSuit;
        ChosenCardIdx = CurCardIdx;
        return;
    }
    LowOrTopInCurSuit(Done);
}

namespace {

// The suit partner's card to the last trick asks for: by its suit, the
// trumps and whether it was high (the six or more) or low.
struct TPartnerPreferenceRow {
    i32 Led, Trumps;
    bool High;
    i32 Asks;
};

constexpr TPartnerPreferenceRow kPartnerPreference[] = {
    {kSpades, kHearts, true, kDiamonds},    {kSpades, kHearts, false, kClubs},
    {kSpades, kClubs, true, kHearts},       {kSpades, kDiamonds, true, kHearts},
    {kHearts, kClubs, false, kDiamonds},    {kHearts, kSpades, false, kClubs},
    {kHearts, kDiamonds, false, kClubs},    {kHearts, kSpades, true, kSpades},
    {kHearts, kHearts, true, kSpades},      {kHearts, kClubs, true, kSpades},
    {kClubs, kSpades, false, kDiamonds},    {kClubs, kHearts, false, kDiamonds},
    {kClubs, kSpades, true, kHearts},       {kClubs, kHearts, true, kSpades},
    {kClubs, kDiamonds, true, kSpades},     {kDiamonds, kSpades, false, kClubs},
    {kDiamonds, kHearts, false, kClubs},    {kDiamonds, kSpades, true, kHearts},
    {kDiamonds, kClubs, true, kSpades},     {kDiamonds, kHearts, true, kSpades},
};

i32 SuitAskedByCard(i32 led, i32 rank)
{
    const i32 t = DealState.TrumpSuit;
    const bool high = rank >= kSix;
    for (const TPartnerPreferenceRow& r : kPartnerPreference)
        if (r.Led == led && r.Trumps == t && r.High == high) return r.Asks;
    return 0;
}

} // namespace

void FollowPartnerSuitPreferenceLead(bool& Done)
{
    const TCardRec& first = LastTrick[1];
    if (first.Rank >= kQueen) return;
    const i32 t = DealState.TrumpSuit;
    CurSuit = 0;
    CurSuit = SuitAskedByCard(first.Suit, first.Rank);
    const i32 c = CurSuit;
    if (IsSuit(c) && c == t && first.Seat == CurPartner()) {
        CurSuit = LeadCard.Suit;
        return;
    }
    // The dummy's K-10 or better sitting after the leader's queen: keep the
    // queen back unless it is bare.
    if (IsSuit(c) && NothingPlayedInSuit(c) && RhoLetter() == DummyLetter && DummyRank(c, 2) == kKing &&
        DummyRank(c, 3) >= kTen && OwnRank(c, 1) == kQueen && OwnHoldsAtLeast(c, 2))
        return;
    // The top card under the dummy's ace; the rule's choice stands, so the
    // low card of the next rule does not replace it.
    if (IsSuit(c) && DummyRank(c, 1) == kAce && OwnRank(c, 1) >= kTen && DecideTopOf(c, Done)) return;
    if (IsSuit(c) && (DummyHoldsSuit(c) || !DummyHoldsSuit(t))) {
        LowestOfCurSuit(Done);
        return;
    }
    CurSuit = LeadCard.Suit;
}

namespace {

// Whether a card of partner's suit (letter b) that signals asks for the
// suit of letter a, by the trumps; where it does not, the low card is led.
bool SignalAsksForOwnSuit(WideChar b, WideChar a)
{
    switch (DealState.TrumpSuit) {
    case kSpades: return (b == 'h' && a == 'd') || ((b == 'c' || b == 'd') && a == 'h');
    case kHearts: return (b == 's' && a == 'd') || ((b == 'c' || b == 'd') && a == 's');
    case kClubs: return (b == 'd' && a == 's') || ((b == 'h' || b == 's') && a == 's');
    case kDiamonds: return (b == 'c' && a == 's') || ((b == 'h' || b == 's') && a == 's');
    default: return false;
    }
}

bool FindOwnSuitToShow()
{
    return FindPromotedTopCdSuit() || FindUnledAceSuit() || FindStrongFourCardSideSuit();
}

} // namespace

void ReturnPartnerSuitRules(bool& Done)
{
    const i32 p = PartnerSuitSlot();
    if (!IsSuit(p)) return;
    const WideChar b = SuitToLetter(p);
    if (FindOwnSuitToShow()) {
        const WideChar a = SuitToLetter(ChosenSuit);
        CurSuit = p;
        if (!SuitContract) return;
        if (SignalAsksForOwnSuit(b, a)) SignalOrLowInCurSuit(Done);
        else LowOrTopInCurSuit(Done);
        return;
    }
    CurSuit = p;
    const i32 top = OwnRank(p, 1), dealt = DealtCountOf(p);
    if ((dealt <= 3 && top == kJack) || (dealt <= 2 && (top == kJack || top == kQueen))) SignalOrLowInCurSuit(Done);
    else LowOrTopInCurSuit(Done);
}

} // namespace kestrix
