// The declaring side's trump leads: whether the seat on lead leads a trump
// now and which one. The first group's rules run while nothing is decided,
// the second group only when the first decided nothing, and the closing
// rule after either.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/trump_lead_frame.h"

namespace kestrix {

void TrumpLeadRules(bool& Done)
{
    // The one chain that clears its caller's decision on entry.
    Done = false;
    // Without a trump suit there is no trump to lead.
    if (!SuitContract || !IsSuit(DealState.TrumpSuit)) return;
    TTrumpLeadFacts f;
    f.Partner = PartnerSeat();
    f.Trumps = DealState.TrumpSuit;
    CurSuit = f.Trumps;
    f.IsDecl = IsDeclarer();
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.Played = CardsPlayedByCurSeat();
    if (!TrumpLeadFirstRules(Done, f) && !Done) TrumpLeadLaterRules(Done, f);
    if (!Done) TrumpLeadSecondGroup(Done, f);
    TrumpLeadClosingRule(Done, f);
}

} // namespace kestrix
