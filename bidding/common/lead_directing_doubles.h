// The lead-directing double of the deal: its flag, the call it doubled, the
// suit it asks partner to lead, its marks, and the searches for that suit.
#pragma once

#include "core/bid_memory.h"
#include "core/state.h"

namespace kestrix {

// The double's flag and the call it doubled (LeadDirDbl, LeadDirDblBid)
// are in core/bid_memory.h: the play reads them too.

// The suit a lead-directing double asks for (0 none); Kind 0 or 1.
struct TLeadDirSuit {
    i32 Suit = 0;
    u8 Kind = 0;
};
extern TLeadDirSuit LeadDirSuit;

// Marks the double as lead-directing: the flag, and its alert when the
// alert is switched on; the second form also records the doubled call's
// level and the suit asked for.
void MarkLeadDirectingDouble();
void MarkLeadDirectingDouble(i32 level, i32 suit);

// A void in a suit that is neither the contract's strain nor the opponents'
// agreed strain, which the seat in DummyLetter named in one of the
// opponents' first two bids; the suit goes to LeadDirSuit. The kind is
// cleared either way.
bool FindVoidForLeadDirDbl();
// The suit next to the opponents' last suit when the hand holds a fit
// lead there (see the rules in the body); 0 otherwise.
i32 ChooseLeadDirSuit();

} // namespace kestrix
