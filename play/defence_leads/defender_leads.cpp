// The defender's lead at tricks 2 to 12 of a suit contract: the facts fixed
// once on entry, then the rule groups in order, and the closing rules when
// nothing has decided.
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/own_lead_suit_one_left.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void GatherFacts(DefenderLeadFacts& f)
{
    f.EntryCurSuit = CurSuit;
    {
        // Partner's bid suit is read with the bidder cursors moved; the
        // leader's come back before anything else is read.
        CursorScope keep(CurSeat, BidLetter, BidSeat, EvalSeat);
        f.PartnerSuit = PartnerBidSuit();
    }
    f.Trump = TrumpSuitNow();
    LoadHandBySuit();
    CountSuitLengths();
    CountBidSeatSuits();
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.PartnerRuffSuit = PartnerRuffedSuit();
    f.BothOppsVoidSuit = BothOppsOutOfSomeSuit();
    f.PartnerNotedSuit = PartnerSuitSlot();
    f.RuffLedSuit = LedSuitForPartnerRuff();
    f.Dummy = DummySeat();
    f.OwnLeadSuitOneLeft = OwnLeadSuitOneLeft();
    CurSuit = LeadCard.Suit;
    f.Played = CardsPlayedByCurSeat();
    f.LongSuit = LongestSuitOfHand();
    f.Avoided = 0;
    f.AgreedSuit = SideAgreedSuitNum();
    FinesseSuit = 0;
    f.Partner = PartnerSeat();
    OppFirstBid(f.OppFirst);
    SideFirstBid(f.OwnFirst);
    LoadBidderHCP();
}

} // namespace

void DefenderLeadRules(bool& Done)
{
    Done = false;
    if (!IsSeat(CurSeat) || !SuitContract) return;
    DefenderLeadFacts f;
    GatherFacts(f);

    if (!DefenderLeadFirstRules(f, Done)) DefenderLeadFirstGroupLater(f, Done);
    // The second group runs whether or not the first decided.
    DefenderLeadSecondGroup(f, Done);
    DefenderLeadThirdGroup(f, Done);
    DefenderLeadFourthGroup(f, Done);
    DefenderLeadLaterCascade(f, Done);
    if (Done) return;
    CurSuit = f.EntryCurSuit;
    ConcludeDefLeadRules(f.Avoided, Done);
}

} // namespace kestrix
