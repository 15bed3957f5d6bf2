// The leads from the suit that won the previous trick, tricks 2 to 13 of a
// suit contract: the entry values and the order of the rule groups.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/prev_suit_lead_frame.h"

namespace kestrix {

TPrevSuitFacts TakePrevSuitFacts()
{
    TPrevSuitFacts f;
    f.PrevWinSuit = LeadCard.Suit;
    f.StrongSuit = FindStrongSideSuit();
    f.DeclarerF = IsDeclarer();
    f.TrumpsKnown = TrumpsAllAccounted();
    f.Partner = PartnerSeat();
    f.Trumps = DealState.TrumpSuit;
    f.MoreTrumps = SideHasMoreTrumps();
    return f;
}

void PrevSuitLeadRules(bool& Done)
{
    const TPrevSuitFacts f = TakePrevSuitFacts();
    CurSuit = f.PrevWinSuit;
    PrevSuitTrumpRules(Done, f);
    PrevSuitDrawingRules(Done, f);
    if (PrevSuitHandOverRules(Done, f)) return;
    PrevSuitClosingRules(Done, f);
}

} // namespace kestrix
