// The later calls of a partnership that defended against an opposing 1NT
// with its chosen convention.
#pragma once

#include "core/state.h"

namespace kestrix {

// The advancer's rebid after partner bid again over the side's defence:
// a strain other than 'b' names a bid, PassNow asks for a pass; with
// neither the caller goes on with its own rules.
void Def1NTAdvancerRebid(bool& passNow, WideChar& strain);

// The side's fifth call in auctions shaped by its defence to 1NT: one block
// per defence key; a strain or PassNow, except the Brozel answer to
// partner's Blackwood, which is made here.
void Def1NTFifthCall(bool& passNow, WideChar& strain);

} // namespace kestrix
