// The frame of the declaring side's last-resort leads: their entry facts,
// the step a block hands back and the blocks in the chain's order, one file
// each, named for what it decides.
#pragma once

#include "core/state.h"

namespace kestrix {

// What the chain does after a block.
enum class LastStep {
    Next,                  // go on with the next block
    PastCurrentSuitBlock,  // partner's void-suit block ran: pass the current-suit block
    ToNoFitRules,          // no long fit suit (or decided): the no-fit rules
    ToFinalRules,          // the chain's last rules
    End,                   // the chain ends
};

// The facts the blocks read, taken by the first block; LedSuit also keeps
// the current suit at the start of the long-fit rules for the blocks after.
struct TLastLeadFacts {
    bool TrumpsGone = false;
    i32 CardsPlayed = 0;
    bool IsDecl = false;
    bool MoreTrumps = false;
    i32 LedSuit = 0;
    i32 Partner = 0;
    i32 Trumps = 0;
};

// The blocks, in the chain's order.
LastStep LastResortOpeningRules(bool& Decided, TLastLeadFacts& facts);
LastStep LateTrumpLeadsPartnerVoid(bool& Decided, TLastLeadFacts& facts);
LastStep CurrentSuitNoPartnerVoid(bool& Decided, TLastLeadFacts& facts);
LastStep TrumpControlHonourSuits(bool& Decided, TLastLeadFacts& facts);
LastStep PartnerEntrySuitLeads(bool& Decided, TLastLeadFacts& facts);
LastStep DummyFinessesShortSuits(bool& Decided, TLastLeadFacts& facts);
LastStep LongFitSuitLeads(bool& Decided, TLastLeadFacts& facts);
LastStep LongFitSuitLastRules(bool& Decided, TLastLeadFacts& facts);
LastStep NoFitSuitLeads(bool& Decided, TLastLeadFacts& facts);
LastStep LastResortFinalRules(bool& Decided, TLastLeadFacts& facts);

} // namespace kestrix
