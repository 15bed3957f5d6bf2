// Leading a suit again: the cashing set (the leader's card just below the
// run that has gone, or its ace, unless the other side would ruff) and the
// partner set (a lead that unblocks toward partner's next master, cashes
// the leader's master or leads low to partner's ace).
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

bool TopRunPlayedTo(i32 Rank)
{
    if (Rank < kJack || Rank > kAce) return false;
    return PlayedRankOf(CurSuit, 14 - Rank) == Rank;
}

namespace {

// The values the rules share: the arguments and what they read on entry.
struct Continuation {
    bool Flag;
    i32 Suit, Rank;
    i32 Me, Partner, Dummy, Played;

    i32 MyTop() const { return RankOf(Me, Suit, 1); }
    i32 Mine(i32 k) const { return RankOf(Me, Suit, k); }
    i32 His(i32 k) const { return RankOf(Partner, Suit, k); }
    bool MyTopJustBelowRank() const { return MyTop() != 0 && MyTop() == Rank - 1; }
};

// Partner's top card is the one just above Rank and every card above it
// has gone.
bool PartnerHoldsNextMaster(const Continuation& c)
{
    const i32 top = c.His(1);
    switch (c.Rank) {
    case kKing: return top == kAce;
    case kQueen: return top == kKing && TopRunPlayedTo(kAce);
    case kJack: return top == kQueen && TopRunPlayedTo(kKing);
    case kTen: return top == kJack && TopRunPlayedTo(kQueen);
    default: return false;
    }
}

// The leader's top card of the suit; nothing is decided when it holds none
// there, so no card is named from an empty slot.
void LeadTop(const Continuation& c, bool& Done)
{
    ChosenSuit = c.Suit;
    DecideHeldTop(Done);
}

// The cashing set always leads the top; the partner set leads the king
// only when the ace has gone or is partner's singleton, else the lowest
// card, so as not to block partner's winners.
void LeadTopOrLow(const Continuation& c, bool& Done)
{
    ChosenSuit = c.Suit;
    const bool aceGone = PlayedRankOf(c.Suit, 1) == kAce;
    const bool partnerBareAce = HoldsExactly(c.Partner, c.Suit, 1) && c.His(1) == kAce;
    if (!c.Flag || (c.MyTop() == kKing && (aceGone || partnerBareAce))) {
        DecideHeldTop(Done);
        return;
    }
    DecideLowestCard(Done);
}

void CashingSet(const Continuation& c, bool& Done)
{
    if (OppRuffedSuit() == c.Suit && TrumpsOutsideDummyAndSeat()) return;
    if (RankOf(c.Dummy, c.Suit, 1) == 0 && DummyHasTrumps()) return;
    if (TopRunPlayedTo(c.Rank) && c.MyTopJustBelowRank()) return LeadTopOrLow(c, Done);
    const i32 dummyTop = RankOf(c.Dummy, c.Suit, 1);
    if (SuitContract && c.MyTop() == kAce && !TrumpSuitIs(c.Suit) &&
        (c.Played > 3 || OppFirstBidSuit() != c.Suit) && (dummyTop < kQueen || DummyStartSuitLen() < 4))
        return LeadTopOrLow(c, Done);
    if (!SuitContract && c.MyTop() == kAce && dummyTop != kKing && c.Suit != DummyShape.LongSuit &&
        !IsSuitLedMarked() && AvoidSuit != c.Suit) {
        ChosenSuit = c.Suit;
        if (AceTenDoubletonUnderDummy() == ChosenSuit) return;
        LeadTopOrLow(c, Done);
    }
}

void PartnerSet(const Continuation& c, bool& Done)
{
    const bool decidedOnEntry = Done;
    if (PartnerHoldsNextMaster(c) && c.MyTopJustBelowRank()) return LeadTopOrLow(c, Done);
    if (HasMasterCard() && c.MyTopJustBelowRank()) return LeadTop(c, Done);
    if (!SuitContract && c.MyTop() == kAce && PartnerShorterInSuit() && PlanPartnerMasterSuit()) {
        // A low card toward partner's master suit; the rule ends here
        // whether or not the leader holds a card there.
        DecideLowestCard(Done);
        return;
    }
    const i32 myLen = HeldCount(c.Me, c.Suit), hisLen = HeldCount(c.Partner, c.Suit);
    if (c.MyTop() == kAce && myLen >= 2 && hisLen == 1 && c.His(1) == kKing) return LeadTopOrLow(c, Done);
    // The count of a lone trump is left out: the question is only whether
    // the leader has a suit to cash at all.
    if (c.MyTop() == kAce && ChooseCashingSuit(false)) return LeadTop(c, Done);
    if (c.His(2) == kKing && hisLen >= 3 && c.MyTop() == kQueen) return LeadTop(c, Done);
    if (PartnerTopIsWinner(false) && c.His(2) == c.His(1) - 2 && c.MyTop() == c.His(1) - 1 && c.Mine(2) <= kTen &&
        myLen == 2 && hisLen >= 3)
        return LeadTop(c, Done);
    if (c.His(1) == kAce && c.His(2) >= kJack && hisLen >= 3 && myLen == 2 && c.MyTop() >= kJack &&
        !RankAccountedFor(kKing)) {
        LeadTop(c, Done);
        FinesseSuit = CurSuit;
        LdToPartnerF = true;
        return;
    }
    if (c.His(1) == kAce && c.Mine(2) <= kTen && AreRanksEquivalent(c.His(1), c.MyTop()) && PartnerMatchesLength()) {
        // The top-card picker takes its seat from SavedSeat: it is the leader.
        CursorScope keepSaved(SavedSeat);
        SavedSeat = c.Me;
        if (ChooseTopCard(true) != 0) Done = true;
        return;
    }
    if (c.His(1) == kAce) {
        if (ChooseLowOrTopCd() != 0) Done = true;
        return;
    }
    const i32 gap = c.MyTop() - c.His(1);
    if (decidedOnEntry && ChosenCardIdx == 1 && c.MyTop() != 0 && c.His(1) != 0 && (gap == 1 || gap == -1) &&
        ChooseLowOrTopCd() != 0)
        Done = true;
}

} // namespace

void ContinueSuitRules(bool Flag, i32 Suit, i32 Rank, bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(Suit)) return;
    CurSuit = Suit;
    const Continuation c{Flag, Suit, Rank, CurSeat, PartnerSeat(), DummySeat(), CardsPlayedByCurSeat()};
    if (Flag)
        PartnerSet(c, Done);
    else
        CashingSet(c, Done);
    CurSuit = Suit;
}

} // namespace kestrix
