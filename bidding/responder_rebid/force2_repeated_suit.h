// The two stages of the group for support of the side's repeated first
// suit, and the steps their rows share.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// Slam moves, jumps to game and some descriptive calls. Returns true when a
// row applied (with or without a call); the second stage follows while Done
// stays clear.
bool RepeatedSuitFirstStage(Force2Frame& f);
// Slam and notrump rows; below game a choice of strain and level, then
// adjustments, after which the call is decided; at game a pass only when
// both sides have jumped. One choice row makes a penalty double itself.
Force2End RepeatedSuitSecondStage(Force2Frame& f);

// The suit of Last (the suit cursor) and its cards.
inline i32 LastSuitRank(const Force2Frame& f, i32 slot) { return RankAt(f.LastSuit, slot); }
inline bool LongSuitIsMajor(const Force2Frame& f) { return IsMajorStrain(f.LongStrain); }
inline bool LongSuitIsMinor(const Force2Frame& f) { return IsMinorStrain(f.LongStrain); }

// Records `strain` as agreed, then asks for aces.
inline void AgreeThenAskForAces(Force2Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    StartAceAsk(f.Done, f.Strain);
}

} // namespace kestrix::force2
