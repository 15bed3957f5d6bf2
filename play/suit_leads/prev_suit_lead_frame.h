// The frame of the leads from the suit that won the previous trick: the
// values taken once on entry and the rule groups in their order. Each group
// is a file of this folder named for what it decides.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TPrevSuitFacts {
    i32 PrevWinSuit = 0;       // the suit of the card that won the previous trick
    i32 StrongSuit = 0;        // the side's strong side suit, 0 for none
    bool DeclarerF = false;
    bool TrumpsKnown = false;  // every trump is accounted for
    i32 Partner = 0;
    i32 Trumps = 0;
    bool MoreTrumps = false;   // the side holds more trumps than the opponents have left

    // CurSuit is the trump suit.
    bool TrumpsLed() const { return IsSuit(Trumps) && CurSuit == Trumps; }
};

// Takes the entry values for the seat on lead, in their order; the strong
// suit is looked for afresh every time (its finder keeps it in StrongSideSuit).
TPrevSuitFacts TakePrevSuitFacts();

// The first rules: the trump suit continued with a hold-back, a finesse or
// the extra leads.
void PrevSuitTrumpRules(bool& Done, const TPrevSuitFacts& f);
// The second rules: the suit continued under partner's top, the drawing
// block and its hand-overs; leaves CurSuit on the side's long suit when
// nothing else applies.
void PrevSuitDrawingRules(bool& Done, const TPrevSuitFacts& f);
// The rules tried in turn while nothing is decided: a suit for partner's
// ruff, the plan kept, a weak suit partner is void in, the trumps drawn.
// True when one of them ends the routine.
bool PrevSuitHandOverRules(bool& Done, const TPrevSuitFacts& f);
// The closing rules: the long hand's suit, the second trump, plans around
// partner's long suit, and the card in the suit led.
void PrevSuitClosingRules(bool& Done, const TPrevSuitFacts& f);

} // namespace kestrix
