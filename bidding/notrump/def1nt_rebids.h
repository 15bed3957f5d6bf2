// The later calls of a partnership that defended against an opposing 1NT
// with its chosen convention.
#pragma once

#include "core/state.h"

namespace kestrix {

// The overcaller's rebid once partner has answered: one block per defence
// key (Landy, Ripstra, Becker, Astro, Brozel, Cappelletti, DONT,
// transfers), the first whose key is on. A bid leaves Decided and Strain
// (and Auction.NewLevel), a pass sets PassNow; with no key on neither is set.
void Def1NTOvercallerRebid(bool& decided, bool& passNow, WideChar& strain);

// The advancer's rebid after partner bid again over the side's defence:
// a strain other than 'b' names a bid, PassNow asks for a pass; with
// neither the caller goes on with its own rules.
void Def1NTAdvancerRebid(bool& passNow, WideChar& strain);

} // namespace kestrix
