// The declaring side's middle and late leads: the entry values, the main
// chain (the first rule that acts ends it), then the closing rules while
// nothing is decided.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/cash_and_ruff_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

void CashAndRuffLeadRules(bool& Done)
{
    TCashAndRuffFacts f;
    f.SavedCurSuit = CurSuit;
    f.AllTrumpsOut = TrumpsAllAccounted();
    f.Partner = PartnerSeat();
    f.Played = CardsPlayedByCurSeat();
    f.Trumps = DealState.TrumpSuit;
    f.WeakSuit = ShortWeakSuit;
    f.LastSuit = LeadCard.Suit;
    if (!CashAndRuffFirstRules(Done, f)) CashAndRuffLaterRules(Done, f);
    if (!Done) CashAndRuffClosingRules(Done, f);
}

} // namespace kestrix
