// Leads in the suits both opponents are known to be void in, and the lead
// in a side suit where partner's ace or king sets up tricks.
#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/auxiliary_lead_finders.h"

namespace kestrix {

void LeadSuitBothOppsVoid(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSuit);
    {
        // Brings the opponents' known voids up to date for the suits the
        // leader holds (this is the refresh the rules call for).
        CursorScope keepSeat(CurSeat);
        MarkOppsKnownVoids();
    }
    const bool northSouth = CurSeat == kNorth || CurSeat == kSouth;
    const Arr<bool, 1, 4>& a = northSouth ? KnownVoidsE : KnownVoidsN;
    const Arr<bool, 1, 4>& b = northSouth ? KnownVoidsW : KnownVoidsS;
    // Every such suit is tried, also after one has decided.
    for (i32 s = 1; s <= 4; ++s)
        if (a[s] && b[s]) LeadInDoubleVoidSuit(s, Done);
}

void LeadToPartnerAceKingSuit(bool& Done)
{
    Done = false;
    if (!IsSeat(CurSeat)) return;
    const i32 entrySuit = CurSuit;
    const i32 s = FindPartnerHonourSuit();
    CurSuit = s;
    if (IsSuit(s)) {
        if (CurPartnerRank(s, 1) == kAce || OwnRank(s, 1) == kAce) {
            if (ChooseLowestCard(true) != 0) Done = true;
        } else {
            ChosenSuit = s;
            DecideHeldTop(Done);
        }
    }
    if (!Done) CurSuit = entrySuit;
}

} // namespace kestrix
