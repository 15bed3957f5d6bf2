// A read of partner's trumps shared by the third lead chain's late rules.
#pragma once

#include "core/play_state.h"
#include "play/lead_chains/lead_chain_terms.h"

namespace kestrix::lead_terms {

// Partner's next-to-lowest trump ranks below `rank`. With a single trump
// there is no such card; the empty slot reads as no card and the test
// holds, so partner's lone trump is free to ruff.
inline bool PartnersNextToLowestTrumpBelow(i32 t, i32 p, i32 rank)
{
    return Top(p, t, PartnerTrumpCount() - 1) < rank;
}

} // namespace kestrix::lead_terms
