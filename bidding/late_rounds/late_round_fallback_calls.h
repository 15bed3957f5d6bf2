// The call steps the late-round fallback's rule files share: a call at a
// level, a strain at the level the call under construction holds, no call
// (the turn handed back), a pass that ends the routine, and an ace ask.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/late_round_fallback_frame.h"
#include "bidding/common/turn_reads.h"

namespace kestrix::late_rounds {

inline void Choose(LateRoundFallbackFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Decided = true;
}

// The call is made at the level the call under construction already holds.
inline void ChooseStrain(LateRoundFallbackFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Decided = true;
}

// The routine returns at once without a call; the calling decider goes on.
inline void NoCall(LateRoundFallbackFrame& f)
{
    f.Decided = true;
    f.HandBack = true;
}

// A pass made here, and the routine ends.
inline void PassAndEnd(LateRoundFallbackFrame& f)
{
    PassBid();
    CountPass();
    f.Decided = true;
    f.Ended = true;
}

inline void AceAsk(LateRoundFallbackFrame& f) { StartAceAsk(f.Decided, f.Strain); }

// The top card of the suit a strain letter names; 0 for none.
inline i32 TopCardOf(WideChar strain) { return IsSuitStrain(strain) ? RankAt(LetterToSuit(strain), 1) : 0; }
inline i32 CardOfCall(const TCallRec& c, i32 slot) { return RankAt(SuitOfCallOrNone(c), slot); }

// No double is wanted for the call being made.
inline bool NoDbl() { return !CallFlags[1]; }

} // namespace kestrix::late_rounds
