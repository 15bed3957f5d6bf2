// The round-four block for a seat whose partner has jump-shifted: its
// working values, how its rules choose a call (the block's close makes it),
// and its second stage, tried after the first choices.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

struct JumpShiftBlock {
    Round4Frame& F;
    // The first choices have ended without ending the turn: the second
    // stage follows.
    bool FirstStageOver = false;
};

inline bool FirstStageOpen(const JumpShiftBlock& b) { return b.F.Open() && !b.FirstStageOver; }
inline bool SecondStageOpen(const JumpShiftBlock& b) { return b.F.Open(); }

// A call chosen at the level the call under construction holds; the
// block's close makes it.
inline bool ChooseKept(JumpShiftBlock& b, WideChar strain)
{
    b.F.Strain = strain;
    b.F.Decided = true;
    return true;
}
// A call chosen at a written level ('1' = the cheapest legal level).
inline bool ChooseAt(JumpShiftBlock& b, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    return ChooseKept(b, strain);
}
// The ace ask chosen: its service sets the level, the strain and the
// decided flag.
inline bool AskForAces(JumpShiftBlock& b)
{
    StartAceAsk(b.F.Decided, b.F.Strain);
    return true;
}
// The seat passes; nothing more is tried.
inline bool PassNow(JumpShiftBlock& b) { return b.F.Pass(); }

// The block's reads of the auction.
inline bool SingletonWithoutVoid() { return HasSingleton() && !HasVoid(); }
// The side opened at the three level or higher with no overcall of its own.
inline bool SidePreemptedAlone(const Round4Frame& f) { return f.First.Level >= '3' && SideHasNoOvercaller(); }
// Makes a suit the side's agreed suit; notrump or no strain agrees nothing.
inline void AgreeOnSuit(WideChar strain)
{
    if (IsSuitStrain(strain)) SetSideAgreedSuit(strain);
}

// The second stage: two adjustments and the first half of its rules.
void JumpShiftSecondStageFirstHalf(JumpShiftBlock& b);
// The second half of the second stage's rules.
void JumpShiftSecondStageSecondHalf(JumpShiftBlock& b);

} // namespace kestrix::late_rounds
