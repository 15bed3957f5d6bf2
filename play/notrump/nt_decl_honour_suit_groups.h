// The rule groups of the honour-suit block of the declaring side's notrump
// leads, and the short reads and closing actions they share.
#pragma once

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

// The long honour suit, runs and leads toward partner, and the long fit
// (the first group).
void NTDeclHonourSuitRules(bool& Done, TNTDeclLeadFrame& f);
// The long honour suit at low levels, the long fit's unblocking leads, and
// the side's marked suits while it holds the masters elsewhere.
void NTDeclMarkedSuitRules(bool& Done, TNTDeclLeadFrame& f);
// Slam leads in dummy's long suit, the long fit's hand-over, and the leads
// toward partner's tenaces that close the block.
void NTDeclSlamAndTenaceRules(bool& Done, TNTDeclLeadFrame& f);

namespace honour_block {

// One rank apart, either way.
inline bool Touching(i32 a, i32 b) { return a != 0 && b != 0 && (a - b == 1 || b - a == 1); }

inline bool TopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}
// CurSeat's lowest card of CurSuit.
inline bool LowestOfCurSuitPick(bool& Done)
{
    SavedSeat = CurSeat;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

} // namespace honour_block

} // namespace kestrix
