// How deeply the declaring side's lead chains have called one another
// within one lead. The trump-drawing chain and the later lead rules may hand
// the decision to each other, and nothing in their rules alone keeps them
// from doing so without end; the lead dispatcher resets the depth for every
// lead, and a chain entered through a LeadChainDepthScope past the bound
// decides nothing, so the closing steps of the lead choose.
#pragma once

#include "core/state.h"

namespace kestrix {

// Nested entries of the bounded chains allowed within one lead.
inline constexpr i32 kLeadChainDepthLimit = 8;

// The bounded chains entered and not yet left in the lead being chosen.
extern i32 LeadChainDepth;
// Entries the bound refused since the program started (read by tests).
extern long LeadChainDepthStops;

// A new lead: no chain entered yet.
void ResetLeadChainDepth();

// One entry of a bounded chain: Entered() is false when the bound was
// already reached; the chain then returns at once, deciding nothing.
class LeadChainDepthScope {
public:
    LeadChainDepthScope();
    ~LeadChainDepthScope();
    LeadChainDepthScope(const LeadChainDepthScope&) = delete;
    LeadChainDepthScope& operator=(const LeadChainDepthScope&) = delete;

    bool Entered() const { return entered_; }

private:
    bool entered_;
};

} // namespace kestrix
