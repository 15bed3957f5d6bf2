// The leads around the side's longest combined suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/long_fit_frame.h"

namespace kestrix {

TLongFitFacts LongFitEntryValues()
{
    TLongFitFacts f;
    f.Fit = LongFitSuit;
    f.Partner = PartnerSeat();
    f.CardsPlayed = CardsPlayedByCurSeat();
    ChosenSuit = f.Fit;
    CurSuit = f.Fit;
    f.TrumpsKnown = TrumpsAllAccounted();
    return f;
}

// The callers pass a fit suit 1 to 4; with none there is nothing to lead.
void LongFitSuitRules(bool& Done)
{
    if (!IsSuit(LongFitSuit)) return;
    TLongFitFacts f = LongFitEntryValues();
    if (LongFitTopsAndFinesses(Done, f)) return;
    LongFitPlansAndLowLeads(Done, f);
}

} // namespace kestrix
