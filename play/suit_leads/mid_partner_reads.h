// Short reads of partner's trumps, the trumps played and partner's void
// suits that the mid-play cascade's partner-void and ruff rules share, over
// its entry values.
#pragma once

#include "play/predicates/facts_reads.h"
#include "play/predicates/partner_void_strong_suit_services.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

inline bool MidPartnerHoldsTrump(const TMidLeadFacts& f) { return PartnerRankIn(f, f.Trumps, 1) != 0; }
inline i32 MidPartnerLowestTrump(const TMidLeadFacts& f)
{
    return PartnerRankIn(f, f.Trumps, HeldByRanks(f.Partner, f.Trumps));
}
inline bool MidNoTrumpPlayed(const TMidLeadFacts& f) { return !PlayedAtLeast(f.Trumps, 1); }

// A side suit partner is void in, other than the suit under examination
// (ChosenSuit := it).
inline bool PartnerVoidSuitBesideCurSuit() { return FindSideSuitPartnerVoid() && ChosenSuit != CurSuit; }
// Such a suit, the side holding the longer trumps, and the void not the one
// beside a master in the short weak suit.
inline bool MidRoomToRuffInPartnersVoid(const TMidLeadFacts& f)
{
    return PartnerVoidSuitBesideCurSuit() && f.MoreTrumps && !WeakSuitMasterPartnerVoid();
}

} // namespace kestrix
