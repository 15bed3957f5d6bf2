// The calls of the notrump rules that the first-call and overcall deciders
// hand a situation to: the conventional calls over an opposing 1NT (one
// maker per defence), their continuation, the call over an enemy gambling
// 3NT, strong-hand actions over high openings, and the calls after an
// enemy splinter or Jacoby 2NT. The defence makers are built from the
// shared tests of defence_family.h.
#pragma once

#include "core/state.h"

namespace kestrix {

// Each maker takes the hand's long-suit length plus quality; Made is set
// when it made a call, NoBid when it found none (makers that have one).
void MakeLongSuitOvercall(i32 points, bool& made, WideChar& strain);
void MakeAstroOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeBeckerOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeBrozelOvercall(i32 points, bool& made, WideChar& strain);
void MakeCappellettiOvercall(i32 points, bool& made, WideChar& strain);
void MakeDONTOvercall(i32 points, bool& made, WideChar& strain);
void MakeLandyOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeRipstraOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeTransferOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void Def1NTContinuation(bool& flag, WideChar& strain);

void ActOverOpposing3NT(bool& done, WideChar& strain);
void StrongHandOvercall(bool& done, WideChar& strain);
void ActionOverSplinter(bool& decided, WideChar& strain);
void AfterEnemyJacoby2NT(bool& decided, bool& passF, WideChar& strain);

} // namespace kestrix
