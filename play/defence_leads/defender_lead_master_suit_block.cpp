// The fourth group's master-suit block: the leader holds the master of a
// side suit that is safe to cash and the opponents still follow, one more
// trick beats the contract and no ace is waiting. The block always leads:
// the master suit itself, or a better card found on the way there.
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// An opponent won the given trick.
bool OppWonTrick(i32 trick, const Facts& f)
{
    const i32 w = AllTricks.Winner[trick];
    return IsSeat(w) && w != CurSeat && w != f.Partner;
}

// The leader's own opening lead ducked to partner's king, the leader back
// in with the master suit, partner's suit avoided with the dummy void there
// and an ace in the dummy: on with the master suit.
bool MasterSuitOverDummysAce(i32 c, bool& Done, const Facts& f)
{
    const TCardRec& partnersCard = AllTricks.Tricks[1][3];
    return f.Played < 5 && BelowSixLevel() && LedFirst() && AllTricks.Winner[1] == f.Partner &&
           partnersCard.Seat == f.Partner && partnersCard.Rank == kKing && AllTricks.Tricks[2][1].Suit == c &&
           AllTricks.Winner[2] == CurSeat && OpeningLd.Suit == AvoidSuit && !DummyHoldsSuit(OpeningLd.Suit) &&
           DummyHoldsSuit(c) && FindDummyAceSuit(f.Trump, false) && DecideHeldSlot(c, 1, Done);
}

// Eight cards of the master suit gone: another suit to cash first.
bool CashOtherSuitFirst(i32 c, bool& Done, const Facts& f)
{
    if (f.Played >= 5 || !PlayedAtLeast(c, 8)) return false;
    const i32 other = FindSuitToCash(c);
    return IsSuit(other) && DecideHeldSlot(other, 1, Done);
}

// A slam late on trumps: a suit the dummy is void in, all but the leader's
// last card of it played. Once the dummy's void suit is found, CurSuit
// stays on it for the rest of the block.
bool LastCardOfDummysVoidSuit(bool& Done, const Facts& f)
{
    const i32 t = f.Trump;
    return SlamContract() && f.Played >= 6 && CurSuit == t && !f.TrumpsAccounted && PlayedCountOf(t) < 6 &&
           RankOf(f.Dummy, t, 1) < kTen && FindSuitCountedHandVoid() && !OwnHoldsAtLeast(CurSuit, 2) &&
           PlayedCountOf(CurSuit) == 11 && LowOrTopInCurSuit(Done);
}

// The master of the suit won, short in the dealt hand, opposite the dummy's
// one to three cards, the opening suit lost to an opponent: cash it.
bool CashShortMasterAfterLostOpening(i32 c, bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    return f.Played < 5 && BelowSixLevel() && DealtCountOf(s) <= 3 && OpeningLd.Suit == c && OppWonTrick(1, f) &&
           s != AvoidSuit && DummyHoldsSuit(c) && HasMasterCard() && HoldsAtLeast(f.Dummy, s, 1) &&
           !HoldsAtLeast(f.Dummy, s, 4) && PlayedCountOf(s) < 5 && !OppOutOfCurSuit() && DecideOwnTopOfCurSuit(Done);
}

// The opening suit as the master suit with eight of it gone: the suit the
// last trick was won in first, unless the dummy holds its master instead.
bool WinningSuitBeforeOpeningSuit(i32 c, bool& Done, const Facts& f)
{
    const i32 l = LeadCard.Suit;
    if (f.Played >= 5 || !BelowSixLevel() || OpeningLd.Suit != c || !PlayedAtLeast(c, 8) || !IsSuit(l) || l == c ||
        !DummyHoldsSuit(l))
        return false;
    if (!HasMasterIn(l) && DummyTopIsMasterInSuit(l)) return DecideHeldSlot(c, 1, Done);
    // Without a card left in the winning suit the master suit is led.
    return DecideHeldSlot(l, 1, Done) || DecideHeldSlot(c, 1, Done);
}

} // namespace

void DefenderLeadMasterSuitBlock(DefenderLeadFacts& f, bool& Done)
{
    if (Done || PartnerLetter() == WeakJumpOvercaller || !DefeatsContractWith(1)) return;
    const i32 keepChosen = ChosenSuit;
    if (!FindSafeMasterSuitToCash()) return;
    const i32 c = ChosenSuit;
    bool aceWaiting = false;
    {
        CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
        aceWaiting = FindAceSuitToCash(f.Avoided);
    }
    if (c == f.Avoided || c == AvoidSuit || OppsOutOfSuit(true) || aceWaiting) {
        ChosenSuit = keepChosen;
        return;
    }
    if (MasterSuitOverDummysAce(c, Done, f) || CashOtherSuitFirst(c, Done, f) || LastCardOfDummysVoidSuit(Done, f) ||
        CashShortMasterAfterLostOpening(c, Done, f) || WinningSuitBeforeOpeningSuit(c, Done, f))
        return;
    DecideHeldSlot(c, 1, Done);
}

} // namespace kestrix
