// The values the long-fit suit leads take once on entry and share with
// their two rule groups.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

struct TLongFitFacts {
    i32 Fit = 0;               // the side's longest combined suit (LongFitSuit)
    i32 Partner = 0;           // the leader's partner
    i32 CardsPlayed = 0;       // cards the leader has played this deal
    bool TrumpsKnown = false;  // the opponents' trumps are all accounted for
};

// The entry values, in the order the rules rely on: ChosenSuit and CurSuit
// := the fit suit.
TLongFitFacts LongFitEntryValues();

// The first group: a low trump toward partner's entry, the top of the fit
// under partner's honours, a finesse in the fit, a strong dealt fit. True
// when the routine ends there (decided, or a rule fired).
bool LongFitTopsAndFinesses(bool& Done, TLongFitFacts& f);

// The second group: ruff plans, a long dealt fit run, low leads in the fit,
// the crossruff, partner's honours and the closing top card. Always ends
// the routine.
void LongFitPlansAndLowLeads(bool& Done, TLongFitFacts& f);

} // namespace kestrix
