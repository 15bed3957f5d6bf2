// Small terms the trump lead rules after the first ones share: the trumps
// made current, and the top, lowest or picked trump as the decision.
#pragma once

#include "play/predicates/cover_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/trump_lead_frame.h"

namespace kestrix::trump_lead_terms {

// Every rule reads the trumps as CurSuit unless it moves on.
inline i32 OnTrumps(const TTrumpLeadFacts& f)
{
    CurSuit = f.Trumps;
    return f.Trumps;
}
inline bool TopTrump(const TTrumpLeadFacts& f, bool& Done)
{
    CurSuit = f.Trumps;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
inline bool LowestTrump(const TTrumpLeadFacts& f, bool& Done)
{
    CurSuit = f.Trumps;
    return LowestOfCurSuit(Done);
}
inline bool LowOrTopTrump(const TTrumpLeadFacts& f, bool& Done)
{
    CurSuit = f.Trumps;
    return LowOrTopInCurSuit(Done);
}
// The leader holds a trump over the dummy's top trump.
inline bool OverDummyTop() { return LowestCdOverDummyTop(true); }
// The trump the cover picker finds over the card that won the last trick.
inline bool CoverInTrumps(const TTrumpLeadFacts& f)
{
    CurSuit = f.Trumps;
    const bool found = CoverLedCd(true);
    CurSuit = f.Trumps;
    return found;
}

} // namespace kestrix::trump_lead_terms
